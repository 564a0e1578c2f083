<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Localizable</name>
    <message>
        <source>invalid_start_time_message</source>
        <translation>يجب أن تبدأ الرحلة بعد %d دقائق على الأقل من الآن</translation>
    </message>
    <message>
        <source>invalid_seat_Price</source>
        <translation>أدخل سعر مقعد صحيحاً</translation>
    </message>
    <message>
        <source>enter_pickup_location</source>
        <translation>اختر موقع الانطلاق</translation>
    </message>
    <message>
        <source>enter_dropoff_location</source>
        <translation>اختر موقع الوصول</translation>
    </message>
    <message>
        <source>select_trip_date_time</source>
        <translation>اختر تاريخ الرحلة ووقتها</translation>
    </message>
    <message>
        <source>select_car</source>
        <translation>اختر سيارة</translation>
    </message>
    <message>
        <source>enter_seat_price</source>
        <translation>أدخل سعر المقعد</translation>
    </message>
</context>
</TS>
