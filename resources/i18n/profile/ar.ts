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
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>logout_confirmation</source>
        <translation>هل تريد تسجيل الخروج؟</translation>
    </message>
    <message>
        <source>delete_account_confirmation</source>
        <translation>هل تريد حذف حسابك؟ لا يمكن التراجع عن ذلك.</translation>
    </message>
</context>
</TS>
