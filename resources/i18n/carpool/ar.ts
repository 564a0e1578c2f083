<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Localizable</name>
    <message numerus="yes">
        <source>invalid_start_time_message</source>
        <translation>
            <numerusform>يجب أن تبدأ الرحلة بعد %n دقيقة على الأقل من الآن</numerusform>
            <numerusform>يجب أن تبدأ الرحلة بعد دقيقة واحدة على الأقل من الآن</numerusform>
            <numerusform>يجب أن تبدأ الرحلة بعد دقيقتين على الأقل من الآن</numerusform>
            <numerusform>يجب أن تبدأ الرحلة بعد %n دقائق على الأقل من الآن</numerusform>
            <numerusform>يجب أن تبدأ الرحلة بعد %n دقيقة على الأقل من الآن</numerusform>
            <numerusform>يجب أن تبدأ الرحلة بعد %n دقيقة على الأقل من الآن</numerusform>
        </translation>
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
    <message>
        <source>Note</source>
        <translation>ملاحظة</translation>
    </message>
    <message>
        <source>You need to add a car before create a trip</source>
        <translation>يجب إضافة سيارة قبل إنشاء رحلة</translation>
    </message>
    <message>
        <source>Add a car</source>
        <translation>أضف سيارة</translation>
    </message>
    <message>
        <source>arrival_time_placeholder</source>
        <translation>وقت الوصول</translation>
    </message>
    <message>
        <source>create_trip_button</source>
        <translation>إنشاء الرحلة</translation>
    </message>
    <message>
        <source>expected_distance_placeholder</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <source>expected_price_placeholder</source>
        <translation>السعر المتوقع</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>seat_price_placeholder</source>
        <translation>سعر المقعد</translation>
    </message>
    <message>
        <source>trip_description_placeholder</source>
        <translation>أي شيء يجب أن يعرفه الركاب عن الرحلة</translation>
    </message>
    <message>
        <source>start_location</source>
        <translation>نقطة الانطلاق</translation>
    </message>
    <message>
        <source>trip_date</source>
        <translation>تاريخ الرحلة</translation>
    </message>
    <message>
        <source>departure_time</source>
        <translation>وقت المغادرة</translation>
    </message>
    <message>
        <source>end_location</source>
        <translation>نقطة الوصول</translation>
    </message>
    <message>
        <source>arrival_time</source>
        <translation>وقت الوصول</translation>
    </message>
    <message>
        <source>start_location_placeholder</source>
        <translation>من أين تبدأ الرحلة؟</translation>
    </message>
    <message>
        <source>trip_date_placeholder</source>
        <translation>اختر اليوم</translation>
    </message>
    <message>
        <source>departure_time_placeholder</source>
        <translation>اختر الوقت</translation>
    </message>
    <message>
        <source>end_location_placeholder</source>
        <translation>أين تنتهي الرحلة؟</translation>
    </message>
    <message>
        <source>expected_distance</source>
        <translation>المسافة</translation>
    </message>
    <message>
        <source>expected_price</source>
        <translation>السعر المتوقع</translation>
    </message>
    <message>
        <source>seats_count</source>
        <translation>المقاعد</translation>
    </message>
    <message>
        <source>seats_count_placeholder</source>
        <translation>عدد المقاعد</translation>
    </message>
    <message>
        <source>trip_description</source>
        <translation>وصف الرحلة</translation>
    </message>
    <message>
        <source>select_car_placeholder</source>
        <translation>اختر سيارتك</translation>
    </message>
    <message>
        <source>rear_seat_passengers</source>
        <translation>ثلاثة ركاب في المقعد الخلفي</translation>
    </message>
    <message>
        <source>seat_price</source>
        <translation>سعر المقعد</translation>
    </message>
    <message>
        <source>add_car</source>
        <translation>إضافة سيارة</translation>
    </message>
    <message>
        <source>review_trip_details_title</source>
        <translation>مراجعة الرحلة</translation>
    </message>
    <message>
        <source>seat_total_price</source>
        <translation>سعر المقعد</translation>
    </message>
    <message>
        <source>seat_expected_price</source>
        <translation>السعر المتوقع لكل المقاعد</translation>
    </message>
    <message>
        <source>seats_number_in_back</source>
        <translation>ركاب المقعد الخلفي</translation>
    </message>
    <message>
        <source>%0.2f_SAR</source>
        <translation>%0.2f ر.س</translation>
    </message>
    <message>
        <source>carpooling_trips</source>
        <translation>رحلات مشتركة</translation>
    </message>
    <message>
        <source>personal_trip</source>
        <translation>رحلة خاصة</translation>
    </message>
    <message numerus="yes">
        <source>available_trips</source>
        <translation>
            <numerusform>رحلة متاحة</numerusform>
            <numerusform>رحلة واحدة متاحة</numerusform>
            <numerusform>رحلتان متاحتان</numerusform>
            <numerusform>رحلات متاحة</numerusform>
            <numerusform>رحلة متاحة</numerusform>
            <numerusform>رحلة متاحة</numerusform>
        </translation>
    </message>
    <message>
        <source>number_of_seats</source>
        <translation>كل المقاعد</translation>
    </message>
    <message>
        <source>Request Ride</source>
        <translation>اطلب رحلة</translation>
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
        <source>create_trip_alert</source>
        <translation>إنشاء تنبيه رحلة</translation>
    </message>
    <message>
        <source>choose_trip_type</source>
        <translation>اختر نوع الرحلة</translation>
    </message>
    <message>
        <source>passenger_info</source>
        <translation>بيانات الراكب</translation>
    </message>
    <message>
        <source>search_button</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>reset_search_button</source>
        <translation>بحث جديد</translation>
    </message>
    <message>
        <source>name_placeholder</source>
        <translation>الاسم</translation>
    </message>
    <message>
        <source>email_placeholder_optional</source>
        <translation>البريد الإلكتروني (اختياري)</translation>
    </message>
    <message>
        <source>search_by_phone</source>
        <translation>ابحث عن الراكب برقم الجوال</translation>
    </message>
    <message>
        <source>set_number_of_seats</source>
        <translation>عدد المقاعد</translation>
    </message>
    <message>
        <source>total_cost</source>
        <translation>التكلفة الإجمالية</translation>
    </message>
    <message>
        <source>new_reservation_added_succesfully</source>
        <translation>تمت إضافة الحجز بنجاح</translation>
    </message>
    <message>
        <source>confirm_trip_creation</source>
        <translation>تأكيد ونشر الرحلة</translation>
    </message>
    <message>
        <source>current_location</source>
        <translation>الموقع الحالي</translation>
    </message>
</context>
</TS>
