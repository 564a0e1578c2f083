<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>Localizable</name>
    <message>
        <source>rating</source>
        <translation>التقييم</translation>
    </message>
    <message>
        <source>show_password</source>
        <translation>إظهار كلمة المرور</translation>
    </message>
    <message>
        <source>hide_password</source>
        <translation>إخفاء كلمة المرور</translation>
    </message>
    <message>
        <source>send_message</source>
        <translation>إرسال</translation>
    </message>
    <message>
        <source>record_voice_message</source>
        <translation>تسجيل رسالة صوتية</translation>
    </message>
    <message>
        <source>scroll_to_latest_message</source>
        <translation>أحدث الرسائل</translation>
    </message>
    <message>
        <source>play_voice_message</source>
        <translation>تشغيل الرسالة الصوتية</translation>
    </message>
    <message>
        <source>clear_text</source>
        <translation>مسح النص</translation>
    </message>
</context>
</TS>
