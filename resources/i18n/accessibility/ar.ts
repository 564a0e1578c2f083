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
    <message>
        <source>contact_whatsapp</source>
        <translation>راسلنا على واتساب</translation>
    </message>
    <message>
        <source>contact_email</source>
        <translation>راسلنا بالبريد الإلكتروني</translation>
    </message>
    <message>
        <source>track_pickup</source>
        <translation>الاتجاهات إلى نقطة الانطلاق</translation>
    </message>
    <message>
        <source>track_destination</source>
        <translation>الاتجاهات إلى الوجهة</translation>
    </message>
    <message>
        <source>show_on_map</source>
        <translation>عرض على الخريطة</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>change_profile_photo</source>
        <translation>تغيير الصورة الشخصية</translation>
    </message>
    <message>
        <source>code_digit_%1_of_%2</source>
        <translation>الرقم %1 من %2</translation>
    </message>
</context>
</TS>
