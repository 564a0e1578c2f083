<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>Localizable</name>
    <message>
        <source>enter_field</source>
        <translation>أدخل</translation>
    </message>
    <message>
        <source>phone_placeholder</source>
        <translation>رقم الجوال</translation>
    </message>
    <message>
        <source>field_not_valid</source>
        <translation>غير صالح</translation>
    </message>
    <message>
        <source>email_title</source>
        <translation>البريد الإلكتروني</translation>
    </message>
    <message>
        <source>%@_link_not_valid</source>
        <translation>رابط %@ غير صالح</translation>
    </message>
    <message>
        <source>%@ new price must less than old price</source>
        <translation>%@: يجب أن يكون السعر الجديد أقل من السعر القديم</translation>
    </message>
    <message>
        <source>%@ is_not_valid_number_%@</source>
        <translation>%@ ليس رقماً صالحاً لـ %@</translation>
    </message>
    <message>
        <source>password_length_error</source>
        <translation>يجب ألا تقل كلمة المرور عن ٦ أحرف</translation>
    </message>
    <message>
        <source>password_not_equal_error</source>
        <translation>كلمتا المرور غير متطابقتين</translation>
    </message>
    <message>
        <source>password_title</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>login_title</source>
        <translation>مرحباً بعودتك</translation>
    </message>
    <message>
        <source>login_subtitle</source>
        <translation>سجّل الدخول برقم جوالك وكلمة المرور</translation>
    </message>
    <message>
        <source>forget_password</source>
        <translation>نسيت كلمة المرور؟</translation>
    </message>
    <message>
        <source>signup_label</source>
        <translation>ليس لديك حساب؟ أنشئ حساباً</translation>
    </message>
    <message>
        <source>signup</source>
        <translation>أنشئ حساباً</translation>
    </message>
    <message>
        <source>new_password_header</source>
        <translation>كلمة المرور</translation>
    </message>
    <message>
        <source>password_placeholder</source>
        <translation>أدخل كلمة المرور</translation>
    </message>
    <message>
        <source>Your account is disabled from the admin</source>
        <translation>تم تعطيل حسابك من قبل الإدارة</translation>
    </message>
    <message>
        <source>biometric_auth_enable_message</source>
        <translation>فعّل الدخول بالبصمة من الإعدادات أولاً</translation>
    </message>
    <message>
        <source>sign_up_title</source>
        <translation>إنشاء حساب جديد</translation>
    </message>
    <message>
        <source>sign_up_desc</source>
        <translation>أدخل بياناتك للبدء</translation>
    </message>
    <message>
        <source>full_name_title</source>
        <translation>الاسم الكامل</translation>
    </message>
    <message>
        <source>city_title</source>
        <translation>المدينة</translation>
    </message>
    <message>
        <source>referral_code_placeholder</source>
        <translation>رمز الإحالة (اختياري)</translation>
    </message>
    <message>
        <source>full_name_placeholder</source>
        <translation>أدخل اسمك الكامل</translation>
    </message>
    <message>
        <source>email_placeholder</source>
        <translation>أدخل بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>city_placeholder</source>
        <translation>اختر مدينتك</translation>
    </message>
    <message>
        <source>signup_button_title</source>
        <translation>إنشاء الحساب</translation>
    </message>
    <message>
        <source>terms_label</source>
        <translation>بإنشاء حساب فإنك توافق على الشروط والأحكام وسياسة الخصوصية</translation>
    </message>
    <message>
        <source>terms_conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
    <message>
        <source>privacy_policy</source>
        <translation>سياسة الخصوصية</translation>
    </message>
    <message>
        <source>have_an_account_login_in</source>
        <translation>لديك حساب؟ تسجيل الدخول</translation>
    </message>
    <message>
        <source>new_password_placeholder</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>verfication_title</source>
        <translation>رمز التحقق</translation>
    </message>
    <message>
        <source>verfication_desc_%@</source>
        <translation>أدخل الرمز المكوّن من ٤ أرقام المرسل إلى %@</translation>
    </message>
    <message>
        <source>verfication_timer %@</source>
        <translation>يمكنك طلب رمز جديد خلال %@</translation>
    </message>
    <message>
        <source>send_verfication_again</source>
        <translation>لم يصلك الرمز؟ أعد الإرسال</translation>
    </message>
    <message>
        <source>or</source>
        <translation>أو</translation>
    </message>
    <message>
        <source>skip_later</source>
        <translation>تخطَّ الآن</translation>
    </message>
    <message>
        <source>verfication_code_empty</source>
        <translation>أدخل رمز التحقق</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>verification_whatsapp</source>
        <translation>واتساب</translation>
    </message>
    <message>
        <source>verification_sms</source>
        <translation>رسالة نصية (SMS)</translation>
    </message>
    <message>
        <source>select_verification_method</source>
        <translation>كيف نرسل لك الرمز؟</translation>
    </message>
    <message>
        <source>forget_Password_title</source>
        <translation>نسيت كلمة المرور</translation>
    </message>
    <message>
        <source>forget_Password_subtitle</source>
        <translation>أدخل رقم جوالك وسنرسل لك رمزاً لإعادة تعيين كلمة المرور</translation>
    </message>
    <message>
        <source>send_verify_code_button</source>
        <translation>إرسال الرمز</translation>
    </message>
    <message>
        <source>remeber_password_login</source>
        <translation>تذكرت كلمة المرور؟ تسجيل الدخول</translation>
    </message>
    <message>
        <source>sms_send_to_your_phone</source>
        <translation>تم إرسال رمز إلى جوالك</translation>
    </message>
    <message>
        <source>reset_password_title</source>
        <translation>إعادة تعيين كلمة المرور</translation>
    </message>
    <message>
        <source>reset_password_desc</source>
        <translation>اختر كلمة مرور جديدة لحسابك</translation>
    </message>
    <message>
        <source>confirm_password_header</source>
        <translation>تأكيد كلمة المرور</translation>
    </message>
    <message>
        <source>confirm_password_placeholder</source>
        <translation>أعد إدخال كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>change_password_button</source>
        <translation>تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>edit_button</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>change_old_password_header</source>
        <translation>كلمة المرور الحالية</translation>
    </message>
    <message>
        <source>change_old_password_placeholder</source>
        <translation>أدخل كلمة المرور الحالية</translation>
    </message>
    <message>
        <source>change_new_password_header</source>
        <translation>كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>change_new_password_placeholder</source>
        <translation>أدخل كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>change_confirm_new_password_header</source>
        <translation>تأكيد كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>change_confirm_password_placeholder</source>
        <translation>أعد إدخال كلمة المرور الجديدة</translation>
    </message>
    <message>
        <source>change_password_done</source>
        <translation>تم تغيير كلمة المرور</translation>
    </message>
    <message>
        <source>guide_expericence</source>
        <translation>سنوات الخبرة</translation>
    </message>
    <message>
        <source>guide_hour_cost</source>
        <translation>سعر الساعة</translation>
    </message>
    <message>
        <source>guide_bio_hint</source>
        <translation>نبذة تعريفية</translation>
    </message>
    <message>
        <source>guide_program_hint</source>
        <translation>برنامج الجولة</translation>
    </message>
    <message>
        <source>enter_confirmation_code_for_email</source>
        <translation>أدخل الرمز المرسل إلى بريدك الإلكتروني</translation>
    </message>
    <message>
        <source>enter_confirmation_code_for_phone</source>
        <translation>أدخل الرمز المرسل إلى جوالك</translation>
    </message>
    <message>
        <source>identity_verify_desc</source>
        <translation>صور وجهي بطاقة الهوية</translation>
    </message>
    <message>
        <source>verify_button</source>
        <translation>تحقق</translation>
    </message>
    <message>
        <source>confirm_button</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>upload_identity_in_review_desc</source>
        <translation>مستنداتك قيد المراجعة، وسنبلغك قريباً</translation>
    </message>
    <message>
        <source>upload_identity_done_title</source>
        <translation>تم استلام مستندات هويتك</translation>
    </message>
    <message>
        <source>upload_identity_done_desc</source>
        <translation>تم التحقق من هويتك</translation>
    </message>
    <message>
        <source>call_us_button</source>
        <translation>تواصل معنا عبر واتساب</translation>
    </message>
    <message>
        <source>send_button_title</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>رسالة</translation>
    </message>
    <message>
        <source>your_identity_upload_succesfully</source>
        <translation>تم إرسال مستندات هويتك</translation>
    </message>
    <message>
        <source>close</source>
        <translation>إغلاق</translation>
    </message>
</context>
</TS>
