<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Localizable</name>
    <message>
        <source>wallet_balance_title</source>
        <translation>رصيد المحفظة</translation>
    </message>
    <message>
        <source>withdraw_button</source>
        <translation>سحب</translation>
    </message>
    <message>
        <source>wallet_transactions</source>
        <translation>العمليات</translation>
    </message>
    <message>
        <source>%0.1f_SAR</source>
        <translation>%0.1f ر.س</translation>
    </message>
    <message>
        <source>add_balance</source>
        <translation>إضافة رصيد</translation>
    </message>
    <message>
        <source>deduct_balance</source>
        <translation>خصم رصيد</translation>
    </message>
    <message>
        <source>trip_cash_payment</source>
        <translation>نقدًا</translation>
    </message>
    <message>
        <source>trip_wallet_title</source>
        <translation>المحفظة</translation>
    </message>
    <message>
        <source>trip_wallet_payment_%@</source>
        <translation>المحفظة (%@)</translation>
    </message>
    <message>
        <source>trip_copoun</source>
        <translation>الكوبون</translation>
    </message>
    <message>
        <source>trip_copoun_hint</source>
        <translation>أدخل رمز الكوبون</translation>
    </message>
    <message>
        <source>activiate_button</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <source>promo_code_with_percentage_%@_%@</source>
        <translation>خصم %@%@</translation>
    </message>
    <message>
        <source>promo_code_with_value_%@</source>
        <translation>خصم %@</translation>
    </message>
    <message>
        <source>gift_value</source>
        <translation>قيمة نقاطك</translation>
    </message>
    <message>
        <source>points_collection</source>
        <translation>طريقة جمع النقاط</translation>
    </message>
    <message>
        <source>points_info_%d_%d</source>
        <translation>كل %d من النقاط يمكن تحويلها إلى رصيد في المحفظة. ادعُ %d من أصدقائك إلى تافرو واكسب النقاط عند تسجيلهم برمزك.</translation>
    </message>
    <message>
        <source>share_app</source>
        <translation>شارك التطبيق</translation>
    </message>
    <message>
        <source>copy_link</source>
        <translation>نسخ الدعوة</translation>
    </message>
    <message>
        <source>share_invite_link</source>
        <translation>أو شارك دعوتك عبر</translation>
    </message>
    <message numerus="yes">
        <source>my_points_%d</source>
        <translation>
            <numerusform>حوّل نقاطي (%n)</numerusform>
            <numerusform>حوّل نقاطي (%n)</numerusform>
            <numerusform>حوّل نقاطي (%n)</numerusform>
            <numerusform>حوّل نقاطي (%n)</numerusform>
            <numerusform>حوّل نقاطي (%n)</numerusform>
            <numerusform>حوّل نقاطي (%n)</numerusform>
        </translation>
    </message>
    <message>
        <source>collect_points</source>
        <translation>اجمع النقاط</translation>
    </message>
    <message numerus="yes">
        <source>your_points_is_less_than_%d</source>
        <translation>
            <numerusform>تحتاج إلى %n نقطة على الأقل للتحويل.</numerusform>
            <numerusform>تحتاج إلى نقطة واحدة على الأقل للتحويل.</numerusform>
            <numerusform>تحتاج إلى نقطتين على الأقل للتحويل.</numerusform>
            <numerusform>تحتاج إلى %n نقاط على الأقل للتحويل.</numerusform>
            <numerusform>تحتاج إلى %n نقطة على الأقل للتحويل.</numerusform>
            <numerusform>تحتاج إلى %n نقطة على الأقل للتحويل.</numerusform>
        </translation>
    </message>
    <message>
        <source>share_app_sentence_%@_app_link_%@</source>
        <translation>انضم إليّ في تافرو برمزي %@ ووفّر في رحلاتك: %@</translation>
    </message>
    <message>
        <source>message_copied</source>
        <translation>تم النسخ</translation>
    </message>
    <message>
        <source>share_facebook</source>
        <translation>فيسبوك</translation>
    </message>
    <message>
        <source>share_twitter</source>
        <translation>إكس</translation>
    </message>
    <message>
        <source>share_whatsapp</source>
        <translation>واتساب</translation>
    </message>
    <message>
        <source>share_telegram</source>
        <translation>تيليجرام</translation>
    </message>
    <message>
        <source>share_more</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>share_sheet_copy</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>share_sheet_close</source>
        <translation>إغلاق</translation>
    </message>
    <message>
        <source>withdraw_amount_hint</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>iban_hint</source>
        <translation>رقم الآيبان</translation>
    </message>
    <message>
        <source>iban_itle</source>
        <translation>رقم الآيبان</translation>
    </message>
    <message>
        <source>bank_itle</source>
        <translation>البنك</translation>
    </message>
    <message>
        <source>withdraw_amount_title</source>
        <translation>المبلغ المراد سحبه</translation>
    </message>
    <message>
        <source>the_money_transferred_within_24_hour</source>
        <translation>يصل المبلغ إلى حسابك خلال ٢٤ ساعة.</translation>
    </message>
    <message>
        <source>amount_value_is_not_correct</source>
        <translation>المبلغ غير صحيح.</translation>
    </message>
    <message>
        <source>enter_amount</source>
        <translation>أدخل المبلغ</translation>
    </message>
    <message>
        <source>next</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>invalid_amount</source>
        <translation>أدخل مبلغًا صحيحًا لا يقل عن ١ ر.س.</translation>
    </message>
    <message>
        <source>%0.2f SAR</source>
        <translation>%0.2f ر.س</translation>
    </message>
    <message>
        <source>remaining_daily_balance_transfer_%@</source>
        <translation>يمكنك تحويل حتى %@ اليوم.</translation>
    </message>
    <message>
        <source>current_balance_withdrawal_%@</source>
        <translation>الرصيد المتاح: %@</translation>
    </message>
    <message>
        <source>enter_verfication</source>
        <translation>أدخل رمز التحقق</translation>
    </message>
    <message>
        <source>fill_verfication_subtitle %@</source>
        <translation>اكتب الرمز المرسل إلى %@</translation>
    </message>
    <message>
        <source>payout_request_sent</source>
        <translation>تم إرسال طلب التحويل.</translation>
    </message>
    <message>
        <source>phone_not_valid</source>
        <translation>رقم الجوال غير صحيح.</translation>
    </message>
    <message>
        <source>add_promo_code_title</source>
        <translation>أضف كود الخصم</translation>
    </message>
    <message>
        <source>enter_promo_placeholder</source>
        <translation>كود الخصم</translation>
    </message>
    <message>
        <source>Tavro</source>
        <translation>تافرو</translation>
    </message>
    <message>
        <source>charge_wallet_using_credit</source>
        <translation>اشحن محفظتك بالبطاقة البنكية</translation>
    </message>
    <message>
        <source>charge_wallet_using_credit_textfield_title</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>charge_wallet_using_credit_textfield_hint</source>
        <translation>أدخل المبلغ</translation>
    </message>
    <message>
        <source>charge_wallet_using_copoun</source>
        <translation>اشحن محفظتك برمز الكوبون</translation>
    </message>
    <message>
        <source>charge_wallet_using_copoun_textfield_title</source>
        <translation>رمز الكوبون</translation>
    </message>
    <message>
        <source>charge_wallet_using_copoun_textfield_hint</source>
        <translation>أدخل رمز الكوبون</translation>
    </message>
    <message>
        <source>charge_wallet_using_card</source>
        <translation>اشحن محفظتك ببطاقة الشحن</translation>
    </message>
    <message>
        <source>charge_wallet_using_card_textfield_title</source>
        <translation>رقم بطاقة الشحن</translation>
    </message>
    <message>
        <source>charge_wallet_using_card_textfield_hint</source>
        <translation>أدخل رقم البطاقة</translation>
    </message>
    <message>
        <source>charge_copoun</source>
        <translation>كوبون</translation>
    </message>
    <message>
        <source>charge_card</source>
        <translation>بطاقة شحن</translation>
    </message>
    <message>
        <source>minimum_amount_5_sar</source>
        <translation>الحد الأدنى للمبلغ ٥ ر.س</translation>
    </message>
    <message>
        <source>choose_payment_type</source>
        <translation>اختر طريقة الدفع</translation>
    </message>
    <message>
        <source>next_button</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>amount_placeholder</source>
        <translation>المبلغ</translation>
    </message>
    <message>
        <source>payment_not_completed</source>
        <translation>لم تكتمل عملية الدفع</translation>
    </message>
    <message>
        <source>card_sheet_title</source>
        <translation>الدفع بالبطاقة</translation>
    </message>
    <message>
        <source>card_sheet_total</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>card_number</source>
        <translation>رقم البطاقة</translation>
    </message>
    <message>
        <source>card_holder</source>
        <translation>اسم حامل البطاقة</translation>
    </message>
    <message>
        <source>card_expiry</source>
        <translation>تاريخ الانتهاء (شهر/سنة)</translation>
    </message>
    <message>
        <source>card_cvv</source>
        <translation>رمز التحقق</translation>
    </message>
    <message>
        <source>card_store_prompt</source>
        <translation>احفظ هذه البطاقة للمرة القادمة</translation>
    </message>
    <message>
        <source>card_saved_cards</source>
        <translation>البطاقات المحفوظة</translation>
    </message>
    <message>
        <source>card_new</source>
        <translation>بطاقة أخرى</translation>
    </message>
    <message>
        <source>card_pay</source>
        <translation>ادفع</translation>
    </message>
    <message>
        <source>card_invalid</source>
        <translation>تحقق من بيانات البطاقة.</translation>
    </message>
    <message>
        <source>card_confirmation_title</source>
        <translation>تأكيد الدفع</translation>
    </message>
    <message>
        <source>card_confirmation_message</source>
        <translation>يطلب منك مصدر بطاقتك تأكيد هذه العملية.</translation>
    </message>
    <message>
        <source>card_approve</source>
        <translation>موافقة</translation>
    </message>
    <message>
        <source>card_decline</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>pay_sheet_pay</source>
        <translation>ادفع</translation>
    </message>
    <message>
        <source>pay_sheet_done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>pay_sheet_processing</source>
        <translation>جارٍ المعالجة...</translation>
    </message>
</context>
</TS>
