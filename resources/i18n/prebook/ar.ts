<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>Localizable</name>
    <message>
        <source>enter_your_offer</source>
        <translation>أدخل عرضك</translation>
    </message>
    <message>
        <source>send_offer</source>
        <translation>إرسال العرض</translation>
    </message>
    <message>
        <source>your_prebooking_offer</source>
        <translation>عرضك</translation>
    </message>
    <message>
        <source>delete_offer</source>
        <translation>حذف العرض</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>العروض</translation>
    </message>
    <message>
        <source>total_price_for_Driver</source>
        <translation>إجمالي الكابتن</translation>
    </message>
    <message>
        <source>invalid_price_from_driver_%@</source>
        <translation>يجب ألا يتجاوز العرض %@</translation>
    </message>
    <message>
        <source>trip_cost_alert_title</source>
        <translation>تكلفة العرض</translation>
    </message>
    <message>
        <source>trip_cost_alert_message</source>
        <translation>سيدفع الراكب %@ مقابل عرضك</translation>
    </message>
    <message>
        <source>send_offer_button</source>
        <translation>إرسال العرض</translation>
    </message>
    <message>
        <source>edit_offer_button</source>
        <translation>تعديل العرض</translation>
    </message>
    <message>
        <source>cancel_prebook_request</source>
        <translation>هل تريد إلغاء طلب رحلتك؟</translation>
    </message>
    <message>
        <source>payment_method</source>
        <translation>طريقة الدفع</translation>
    </message>
    <message>
        <source>cancel_prebook_offer</source>
        <translation>هل تريد سحب عرضك؟</translation>
    </message>
    <message>
        <source>Driver Info</source>
        <translation>بيانات الكابتن</translation>
    </message>
    <message>
        <source>go_to_my_trips</source>
        <translation>رحلاتي</translation>
    </message>
    <message>
        <source>Trip Time</source>
        <translation>يصل خلال</translation>
    </message>
    <message>
        <source>Trip Distance</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <source>M</source>
        <translation>م</translation>
    </message>
</context>
</TS>
