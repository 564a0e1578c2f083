<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>Localizable</name>
    <message>
        <source>warning</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>request_recording_permission</source>
        <translation>اسمح لتطبيق تافرو باستخدام الميكروفون من الإعدادات لتسجيل الرسائل الصوتية.</translation>
    </message>
    <message>
        <source>file_is_not_found</source>
        <translation>لم يتم العثور على ملف الرسالة الصوتية</translation>
    </message>
    <message>
        <source>copy_button</source>
        <translation>نسخ</translation>
    </message>
    <message>
        <source>resend_button</source>
        <translation>إعادة الإرسال</translation>
    </message>
    <message>
        <source>slide_to_cancel</source>
        <translation>اسحب للإلغاء</translation>
    </message>
</context>
</TS>
