<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>Localizable</name>
    <message>
        <source>book_with_ai</source>
        <translation>خطط رحلتك بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>new_tour</source>
        <translation>رحلة جديدة</translation>
    </message>
    <message>
        <source>my_tours</source>
        <translation>رحلاتي</translation>
    </message>
    <message>
        <source>back_to_tavro</source>
        <translation>العودة إلى تافرو</translation>
    </message>
    <message>
        <source>tour_guides_and_programs_screen_title</source>
        <translation>المرشدون والبرامج</translation>
    </message>
    <message>
        <source>reserve_trip</source>
        <translation>احجز رحلة</translation>
    </message>
    <message>
        <source>tourism_programs</source>
        <translation>البرامج السياحية</translation>
    </message>
    <message>
        <source>%d Year</source>
        <translation>%d سنوات</translation>
    </message>
    <message>
        <source>start_with_%@</source>
        <translation>يبدأ من %@</translation>
    </message>
    <message>
        <source>url_is_invalid</source>
        <translation>الرابط غير صالح</translation>
    </message>
</context>
</TS>
