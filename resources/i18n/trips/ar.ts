<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>Localizable</name>
    <message>
        <source>Cash</source>
        <translation>نقدًا</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>المحفظة</translation>
    </message>
    <message>
        <source>full_car</source>
        <translation>سيارة كاملة</translation>
    </message>
    <message>
        <source>trip_status_pending</source>
        <translation>قادمة</translation>
    </message>
    <message>
        <source>trip_status_started</source>
        <translation>بدأت</translation>
    </message>
    <message>
        <source>trip_status_finished</source>
        <translation>انتهت</translation>
    </message>
    <message>
        <source>trip_status_canceled</source>
        <translation>ملغاة</translation>
    </message>
    <message>
        <source>trip_status_canceled_no_booking</source>
        <translation>ملغاة لعدم وجود حجوزات</translation>
    </message>
    <message>
        <source>trip_status_created</source>
        <translation>تم الإنشاء</translation>
    </message>
    <message>
        <source>trip_status_canceled_by_passenger</source>
        <translation>ألغاها الراكب</translation>
    </message>
    <message>
        <source>driver_arrived</source>
        <translation>تم الوصول إلى نقطة الانطلاق</translation>
    </message>
    <message>
        <source>driver_on_the_way_to_you</source>
        <translation>في الطريق إلى نقطة الانطلاق</translation>
    </message>
    <message>
        <source>driver_on_the_way_to_destination</source>
        <translation>في الطريق إلى الوجهة</translation>
    </message>
    <message>
        <source>payment_type</source>
        <translation>طريقة الدفع</translation>
    </message>
    <message>
        <source>seats_number</source>
        <translation>عدد المقاعد</translation>
    </message>
    <message>
        <source>reservation_status</source>
        <translation>حالة الحجز</translation>
    </message>
    <message>
        <source>total_price_for_passenger</source>
        <translation>الإجمالي</translation>
    </message>
    <message>
        <source>total_price_before_discount</source>
        <translation>الإجمالي قبل الخصم</translation>
    </message>
    <message>
        <source>copoun_discount</source>
        <translation>خصم الكوبون</translation>
    </message>
    <message>
        <source>cancel_fees</source>
        <translation>رسوم الإلغاء</translation>
    </message>
    <message>
        <source>airport_or_station_fee</source>
        <translation>رسوم المطار أو المحطة</translation>
    </message>
    <message>
        <source>transport_authority_fee</source>
        <translation>رسوم هيئة النقل</translation>
    </message>
    <message>
        <source>tavro_commission</source>
        <translation>عمولة تافرو</translation>
    </message>
    <message>
        <source>vat_tax</source>
        <translation>ضريبة القيمة المضافة</translation>
    </message>
    <message>
        <source>captain_net_amount</source>
        <translation>صافي مبلغ الكابتن</translation>
    </message>
    <message>
        <source>enable_your_location_to_finish_trip</source>
        <translation>يرجى تفعيل الموقع لإنهاء الرحلة</translation>
    </message>
    <message>
        <source>trip_route_title</source>
        <translation>مسار الرحلة</translation>
    </message>
    <message>
        <source>open_trip_route_on_map</source>
        <translation>افتح المسار على الخريطة</translation>
    </message>
    <message>
        <source>call_emergency</source>
        <translation>اتصل بالطوارئ (911)</translation>
    </message>
    <message>
        <source>trip_code</source>
        <translation>رمز الرحلة</translation>
    </message>
    <message>
        <source>payment_details</source>
        <translation>تفاصيل الدفع</translation>
    </message>
    <message>
        <source>driver_info</source>
        <translation>الكابتن</translation>
    </message>
    <message>
        <source>no_rate</source>
        <translation>لا يوجد تقييم</translation>
    </message>
    <message numerus="yes">
        <source>%d_trips</source>
        <translation>
            <numerusform>%n رحلة</numerusform>
            <numerusform>رحلة واحدة</numerusform>
            <numerusform>رحلتان</numerusform>
            <numerusform>%n رحلات</numerusform>
            <numerusform>%n رحلة</numerusform>
            <numerusform>%n رحلة</numerusform>
        </translation>
    </message>
    <message>
        <source>call</source>
        <translation>اتصال</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>قيد الانتظار</translation>
    </message>
    <message>
        <source>under_processing</source>
        <translation>قيد المعالجة</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>مكتمل</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>trip_instructions_title</source>
        <translation>تفضيلات الكابتن</translation>
    </message>
    <message>
        <source>SAR</source>
        <translation>ر.س</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>مقاعد</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>كم</translation>
    </message>
    <message>
        <source>passengers</source>
        <translation>ركاب</translation>
    </message>
    <message>
        <source>trip_passengers</source>
        <translation>الركاب</translation>
    </message>
    <message>
        <source>trip_car_info_title</source>
        <translation>السيارة</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>قبول</translation>
    </message>
    <message>
        <source>reject_trip_button</source>
        <translation>رفض</translation>
    </message>
    <message>
        <source>rate_passenger_button</source>
        <translation>تقييم</translation>
    </message>
    <message>
        <source>trip_program_title</source>
        <translation>برنامج الرحلة</translation>
    </message>
    <message>
        <source>rate_driver_header_label</source>
        <translation>قيّم الكابتن</translation>
    </message>
    <message>
        <source>rate_passenger_header_label</source>
        <translation>قيّم الراكب</translation>
    </message>
    <message>
        <source>rate_driver_textfield_hint</source>
        <translation>أخبرنا عن رحلتك مع الكابتن</translation>
    </message>
    <message>
        <source>rate_passenger_textfield_hint</source>
        <translation>أخبرنا عن الراكب</translation>
    </message>
    <message>
        <source>rate_driver_button_title</source>
        <translation>قيّم الكابتن</translation>
    </message>
    <message>
        <source>rate_passenger_button_title</source>
        <translation>قيّم الراكب</translation>
    </message>
    <message>
        <source>complaint_title</source>
        <translation>الإبلاغ عن مشكلة</translation>
    </message>
    <message>
        <source>complaint_empty</source>
        <translation>اكتب شكواك</translation>
    </message>
    <message>
        <source>complaint_sended</source>
        <translation>تم إرسال شكواك</translation>
    </message>
    <message>
        <source>complaint_added_before_on_this_reservation</source>
        <translation>لقد أرسلت شكوى على هذا الحجز من قبل</translation>
    </message>
    <message>
        <source>trip_ended_message</source>
        <translation>انتهت رحلتك</translation>
    </message>
    <message>
        <source>please_select_cancel_reason</source>
        <translation>لماذا تريد الإلغاء؟</translation>
    </message>
    <message>
        <source>cancel_trip_popup_title_message</source>
        <translation>إلغاء الرحلة؟</translation>
    </message>
    <message>
        <source>cancel_trip_popup_desc_message</source>
        <translation>الكابتن في الطريق إليك. هل تريد الإلغاء أم الانتظار؟</translation>
    </message>
    <message>
        <source>confirm_cancel_trip_Button_title</source>
        <translation>إلغاء الرحلة</translation>
    </message>
    <message>
        <source>wait_driver_Button_title</source>
        <translation>سأنتظر</translation>
    </message>
    <message numerus="yes">
        <source>available_seats_%d</source>
        <translation>
            <numerusform>%n مقعد متاح</numerusform>
            <numerusform>مقعد واحد متاح</numerusform>
            <numerusform>مقعدان متاحان</numerusform>
            <numerusform>%n مقاعد متاحة</numerusform>
            <numerusform>%n مقعدًا متاحًا</numerusform>
            <numerusform>%n مقعد متاح</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%d_seats</source>
        <translation>
            <numerusform>%n مقعد</numerusform>
            <numerusform>مقعد واحد</numerusform>
            <numerusform>مقعدان</numerusform>
            <numerusform>%n مقاعد</numerusform>
            <numerusform>%n مقعدًا</numerusform>
            <numerusform>%n مقعد</numerusform>
        </translation>
    </message>
    <message>
        <source>arrived_to_pickup</source>
        <translation>وصلت إلى نقطة الانطلاق</translation>
    </message>
    <message>
        <source>start_trip_button</source>
        <translation>ابدأ الرحلة</translation>
    </message>
    <message>
        <source>finish_trip_button</source>
        <translation>أنهِ الرحلة</translation>
    </message>
    <message>
        <source>reservation_button</source>
        <translation>إضافة راكب</translation>
    </message>
    <message>
        <source>track_trip</source>
        <translation>تتبع الرحلة</translation>
    </message>
    <message>
        <source>track</source>
        <translation>تتبع الكابتن</translation>
    </message>
    <message>
        <source>reserve_trip_button</source>
        <translation>احجز</translation>
    </message>
    <message>
        <source>rate_driver_button</source>
        <translation>قيّم الكابتن</translation>
    </message>
    <message>
        <source>cancel_trip_button</source>
        <translation>إلغاء الرحلة</translation>
    </message>
    <message>
        <source>cancel_trip_by_driver</source>
        <translation>هل تريد إلغاء هذه الرحلة لجميع ركابها؟</translation>
    </message>
    <message>
        <source>cancel_reservation_by_passenger</source>
        <translation>هل تريد إلغاء حجزك؟</translation>
    </message>
    <message>
        <source>tax_invoice</source>
        <translation>الفاتورة الضريبية</translation>
    </message>
    <message>
        <source>tax_invoice_status</source>
        <translation>حالة الطلب</translation>
    </message>
    <message>
        <source>tax_invoice_request</source>
        <translation>طلب فاتورة ضريبية</translation>
    </message>
    <message>
        <source>view_tax_invoice</source>
        <translation>عرض الفاتورة</translation>
    </message>
    <message numerus="yes">
        <source>%d_rate</source>
        <translation>
            <numerusform>%n تقييم</numerusform>
            <numerusform>تقييم واحد</numerusform>
            <numerusform>تقييمان</numerusform>
            <numerusform>%n تقييمات</numerusform>
            <numerusform>%n تقييمًا</numerusform>
            <numerusform>%n تقييم</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%d_rates</source>
        <translation>
            <numerusform>%n تقييم</numerusform>
            <numerusform>تقييم واحد</numerusform>
            <numerusform>تقييمان</numerusform>
            <numerusform>%n تقييمات</numerusform>
            <numerusform>%n تقييمًا</numerusform>
            <numerusform>%n تقييم</numerusform>
        </translation>
    </message>
    <message>
        <source>%@_total_rates</source>
        <translation>المتوسط %@</translation>
    </message>
    <message>
        <source>choose_payment</source>
        <translation>طريقة الدفع</translation>
    </message>
    <message numerus="yes">
        <source>%d_passengers</source>
        <translation>
            <numerusform>%n راكب</numerusform>
            <numerusform>راكب واحد</numerusform>
            <numerusform>راكبان</numerusform>
            <numerusform>%n ركاب</numerusform>
            <numerusform>%n راكبًا</numerusform>
            <numerusform>%n راكب</numerusform>
        </translation>
    </message>
</context>
</TS>
