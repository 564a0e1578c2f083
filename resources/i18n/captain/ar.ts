<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>Localizable</name>
    <message>
        <source>biometric_auth_enable_message_for_trips</source>
        <translation>فعّل بصمة الوجه أو الإصبع على هذا الجهاز لاستقبال الرحلات</translation>
    </message>
    <message>
        <source>biometric_auth_canceled_or_failed</source>
        <translation>تم إلغاء تأكيد الهوية أو فشل</translation>
    </message>
    <message>
        <source>vexta_title</source>
        <translation>طابور المطار</translation>
    </message>
    <message>
        <source>queue_hint</source>
        <translation>داخل منطقة المطار، اضغط هنا لحجز مكانك في طابور الركاب</translation>
    </message>
    <message>
        <source>exit_vexta_button</source>
        <translation>مغادرة الطابور</translation>
    </message>
    <message>
        <source>get_ready_your_turn_now</source>
        <translation>استعد، حان دورك الآن</translation>
    </message>
    <message numerus="yes">
        <source>queue_number_hint_%d</source>
        <translation>
            <numerusform>لا يوجد كباتن أمامك</numerusform>
            <numerusform>أمامك كابتن واحد</numerusform>
            <numerusform>أمامك كابتنان</numerusform>
            <numerusform>أمامك %n كباتن</numerusform>
            <numerusform>أمامك %n كابتنًا</numerusform>
            <numerusform>أمامك %n كابتن</numerusform>
        </translation>
    </message>
    <message>
        <source>not_in_airport_range</source>
        <translation>أنت لست داخل منطقة مطار</translation>
    </message>
    <message>
        <source>exit_vexta_title</source>
        <translation>مغادرة الطابور</translation>
    </message>
    <message>
        <source>exit_vexta_desc</source>
        <translation>هل تريد التخلي عن مكانك في طابور المطار؟</translation>
    </message>
    <message>
        <source>confirm_exit</source>
        <translation>مغادرة</translation>
    </message>
    <message>
        <source>create_car_pooling_trip_title</source>
        <translation>أنشئ رحلة مشتركة</translation>
    </message>
    <message>
        <source>share_trip_cost</source>
        <translation>شارك رحلتك وتكلفتها مع ركاب في طريقك</translation>
    </message>
    <message>
        <source>current_trip</source>
        <translation>الرحلة الحالية</translation>
    </message>
    <message>
        <source>current_orders</source>
        <translation>الطلبات الحالية</translation>
    </message>
    <message>
        <source>previous_orders</source>
        <translation>الطلبات السابقة</translation>
    </message>
    <message>
        <source>request_type</source>
        <translation>نوع الطلب</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>إعادة تعيين</translation>
    </message>
    <message>
        <source>payment_cash</source>
        <translation>نقدًا</translation>
    </message>
    <message>
        <source>payment_wallet</source>
        <translation>المحفظة</translation>
    </message>
</context>
</TS>
