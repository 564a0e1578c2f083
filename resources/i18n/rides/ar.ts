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
    <message>
        <source>choose_car_category</source>
        <translation>اختر فئة السيارة</translation>
    </message>
    <message>
        <source>reserve_trip</source>
        <translation>احجز الرحلة</translation>
    </message>
    <message>
        <source>pickup_point</source>
        <translation>نقطة الانطلاق</translation>
    </message>
    <message>
        <source>pickoff_point</source>
        <translation>نقطة الوصول</translation>
    </message>
    <message>
        <source>next_button</source>
        <translation>التالي</translation>
    </message>
    <message>
        <source>Request Ride</source>
        <translation>اطلب رحلة</translation>
    </message>
    <message>
        <source>cancel_trip_Button_title</source>
        <translation>إلغاء الرحلة</translation>
    </message>
    <message>
        <source>Time's up!</source>
        <translation>انتهى الوقت!</translation>
    </message>
    <message>
        <source>Searching For Captain</source>
        <translation>جاري البحث عن كابتن</translation>
    </message>
    <message>
        <source>Cancel-trip</source>
        <translation>إلغاء الرحلة</translation>
    </message>
    <message>
        <source>Searching_done</source>
        <translation>انتهى البحث</translation>
    </message>
    <message>
        <source>no_drivers_founded</source>
        <translation>لم يتم العثور على كباتن بالقرب منك</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>%@_minutes_to_reache_you_%@_kilomiters</source>
        <translation>الطريق إلى نقطة الانطلاق: %@ كم، %@ دقيقة</translation>
    </message>
    <message>
        <source>%@_minutes_to_reache_your_passenger_%@_kilomiters</source>
        <translation>الطريق إلى نقطة الانطلاق: %@ كم، %@ دقيقة</translation>
    </message>
    <message>
        <source>%@_minutes_to_reache_your_destination_%@_kilomiters</source>
        <translation>%@ كم إلى الوجهة، %@ دقيقة</translation>
    </message>
    <message>
        <source>payment_cash</source>
        <translation>نقدًا</translation>
    </message>
    <message>
        <source>payment_wallet</source>
        <translation>المحفظة</translation>
    </message>
    <message>
        <source>cancel_fees_%@</source>
        <translation>رسوم الإلغاء: %@</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>تتبع الرحلة</translation>
    </message>
</context>
</TS>
