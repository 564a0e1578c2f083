<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Localizable</name>
    <message>
        <source>tourism_coming_soon</source>
        <translation>الرحلات السياحية قادمة قريبًا</translation>
    </message>
    <message>
        <source>send_parcel_succes</source>
        <translation>تم إرسال طلب الطرد، سنتواصل معك قريبًا</translation>
    </message>
    <message>
        <source>where_do_you_want_to_go</source>
        <translation>إلى أين تريد الذهاب يا %1؟</translation>
    </message>
    <message>
        <source>welcome</source>
        <translation>مرحبًا</translation>
    </message>
    <message>
        <source>available_carpooling_trips</source>
        <translation>رحلات المشاركة المتاحة</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>my_trips</source>
        <translation>رحلاتي</translation>
    </message>
    <message>
        <source>current_prebooked</source>
        <translation>الحالية</translation>
    </message>
    <message>
        <source>previous_prebooked</source>
        <translation>السابقة</translation>
    </message>
    <message>
        <source>prebooking_request</source>
        <translation>الطلبات</translation>
    </message>
    <message>
        <source>prebooking_offers</source>
        <translation>العروض</translation>
    </message>
    <message>
        <source>cities_tab</source>
        <translation>المدن</translation>
    </message>
    <message>
        <source>languages_tab</source>
        <translation>اللغات</translation>
    </message>
    <message>
        <source>apply_button</source>
        <translation>تطبيق</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>تصفية</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>Apply_Filters_button</source>
        <translation>تطبيق التصفية</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>الأحدث</translation>
    </message>
    <message>
        <source>nearest</source>
        <translation>الأقرب</translation>
    </message>
</context>
</TS>
