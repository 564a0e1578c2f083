<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>Localizable</name>
    <message>
        <source>Minutes</source>
        <translation>دقائق</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>دقيقة</translation>
    </message>
    <message>
        <source>max_trip_offer_for_driver_%@</source>
        <translation>أعلى عرض لهذه الرحلة هو %@</translation>
    </message>
    <message>
        <source>available</source>
        <translation>متاح</translation>
    </message>
    <message>
        <source>not_available</source>
        <translation>غير متاح</translation>
    </message>
    <message>
        <source>rates_header_title</source>
        <translation>التقييمات</translation>
    </message>
    <message>
        <source>app_services</source>
        <translation>خدماتنا</translation>
    </message>
    <message numerus="yes">
        <source>%d_minutes</source>
        <translation>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>دقيقة واحدة</numerusform>
            <numerusform>دقيقتان</numerusform>
            <numerusform>%n دقائق</numerusform>
            <numerusform>%n دقيقة</numerusform>
            <numerusform>%n دقيقة</numerusform>
        </translation>
    </message>
</context>
</TS>
