<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>Localizable</name>
    <message>
        <source>Male</source>
        <translation>ذكر</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>أنثى</translation>
    </message>
    <message>
        <source>gender_title</source>
        <translation>الجنس</translation>
    </message>
    <message>
        <source>phone_number_title</source>
        <translation>رقم الجوال</translation>
    </message>
    <message>
        <source>guide_cities_hint</source>
        <translation>اختر المدن التي ترشد فيها</translation>
    </message>
    <message>
        <source>guide_languages_hint</source>
        <translation>اختر اللغات التي تتحدثها</translation>
    </message>
    <message>
        <source>select_city_placeholder</source>
        <translation>اختر المدينة</translation>
    </message>
    <message>
        <source>bank_hint</source>
        <translation>اختر البنك</translation>
    </message>
    <message>
        <source>choose_car_brand</source>
        <translation>اختر ماركة السيارة</translation>
    </message>
    <message>
        <source>choose_car_model</source>
        <translation>اختر طراز السيارة</translation>
    </message>
    <message>
        <source>choose_car_type</source>
        <translation>اختر نوع السيارة</translation>
    </message>
    <message>
        <source>choose_car_color</source>
        <translation>اختر لون السيارة</translation>
    </message>
    <message>
        <source>choose_manufacture_year</source>
        <translation>اختر سنة الصنع</translation>
    </message>
    <message>
        <source>choose_car_plate</source>
        <translation>اختر لوحة السيارة</translation>
    </message>
    <message>
        <source>source</source>
        <translation>من</translation>
    </message>
    <message>
        <source>sort by</source>
        <translation>ترتيب حسب</translation>
    </message>
    <message>
        <source>destination</source>
        <translation>إلى</translation>
    </message>
    <message>
        <source>country_picker_title</source>
        <translation>اختر الدولة</translation>
    </message>
    <message>
        <source>country_picker_search</source>
        <translation>بحث</translation>
    </message>
</context>
</TS>
