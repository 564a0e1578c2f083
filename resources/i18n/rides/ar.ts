<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>Localizable</name>
    <message>
        <source>select_car_category</source>
        <translation>من فضلك اختر فئة السيارة</translation>
    </message>
    <message>
        <source>search_for_captain</source>
        <translation>جاري البحث عن كابتن</translation>
    </message>
</context>
</TS>
