<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>Localizable</name>
    <message>
        <source>general_settings</source>
        <translation>الإعدادات العامة</translation>
    </message>
    <message>
        <source>language_settings</source>
        <translation>اللغة</translation>
    </message>
    <message>
        <source>enable_biometric</source>
        <translation>الدخول بالبصمة</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>الطوارئ</translation>
    </message>
    <message>
        <source>developed_by_%@</source>
        <translation>تطوير %@</translation>
    </message>
    <message>
        <source>brelvik</source>
        <translation>بريلفيك</translation>
    </message>
    <message>
        <source>personal_account</source>
        <translation>الحساب الشخصي</translation>
    </message>
    <message>
        <source>my_account</source>
        <translation>حسابي</translation>
    </message>
    <message>
        <source>delete_account</source>
        <translation>حذف الحساب</translation>
    </message>
    <message>
        <source>logout</source>
        <translation>تسجيل الخروج</translation>
    </message>
    <message>
        <source>logout_confirmation</source>
        <translation>هل تريد تسجيل الخروج؟</translation>
    </message>
    <message>
        <source>delete_account_confirmation</source>
        <translation>هل تريد حذف حسابك؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
    <message>
        <source>activate_user_mode</source>
        <translation>التبديل إلى وضع الراكب</translation>
    </message>
    <message>
        <source>activate_driver_mode</source>
        <translation>التبديل إلى وضع الكابتن</translation>
    </message>
    <message>
        <source>alert</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>You_can_not_switch_account_trip_started_trip</source>
        <translation>لا يمكنك تبديل الوضع أثناء رحلة جارية.</translation>
    </message>
    <message>
        <source>location_permission_title</source>
        <translation>الوصول إلى الموقع</translation>
    </message>
    <message>
        <source>location_permission_message</source>
        <translation>يحتاج وضع الكابتن إلى موقعك. اسمح بالوصول إلى الموقع من الإعدادات.</translation>
    </message>
    <message>
        <source>enable_action</source>
        <translation>فتح الإعدادات</translation>
    </message>
    <message>
        <source>cancel_action</source>
        <translation>ليس الآن</translation>
    </message>
    <message>
        <source>save_preferences_button</source>
        <translation>حفظ التفضيلات</translation>
    </message>
    <message>
        <source>Your preference updated successfully</source>
        <translation>تم تحديث تفضيلاتك بنجاح.</translation>
    </message>
    <message>
        <source>travelBag</source>
        <translation>الأمتعة</translation>
    </message>
    <message>
        <source>smoke</source>
        <translation>التدخين</translation>
    </message>
    <message>
        <source>music</source>
        <translation>الموسيقى</translation>
    </message>
    <message>
        <source>charger</source>
        <translation>شاحن الجوال</translation>
    </message>
    <message>
        <source>airCondition</source>
        <translation>التكييف</translation>
    </message>
    <message>
        <source>speaking</source>
        <translation>المحادثة</translation>
    </message>
    <message>
        <source>delivery</source>
        <translation>توصيل الطرود</translation>
    </message>
    <message>
        <source>wifi</source>
        <translation>واي فاي</translation>
    </message>
    <message>
        <source>contact_us_via</source>
        <translation>أو تواصل معنا مباشرة</translation>
    </message>
    <message>
        <source>message_title</source>
        <translation>الرسالة</translation>
    </message>
    <message>
        <source>message_placeholder</source>
        <translation>رسالتك</translation>
    </message>
    <message>
        <source>send</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>contact_us_message_sent_successfuly</source>
        <translation>تم إرسال رسالتك، وسنتواصل معك قريبًا.</translation>
    </message>
    <message>
        <source>birthdate_title</source>
        <translation>تاريخ الميلاد</translation>
    </message>
    <message>
        <source>birthdate_placeholder</source>
        <translation>اختر تاريخ ميلادك</translation>
    </message>
    <message>
        <source>edit_profile_button_title</source>
        <translation>حفظ التعديلات</translation>
    </message>
    <message>
        <source>change_password_button_title</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>notification_title</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>get_started_button</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>skip_button</source>
        <translation>تخطي</translation>
    </message>
    <message>
        <source>start_App_button</source>
        <translation>ابدأ الآن</translation>
    </message>
</context>
</TS>
