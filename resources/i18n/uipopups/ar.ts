<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>Localizable</name>
    <message>
        <source>tour_guide_trip_created_message_title</source>
        <translation>تم تأكيد الحجز</translation>
    </message>
    <message>
        <source>tour_guide_trip_created_message_desc</source>
        <translation>تم حجز جولتك، وسيتواصل معك المرشد قبل الرحلة.</translation>
    </message>
    <message>
        <source>tour_guide_trip_created_button_title</source>
        <translation>حجوزاتي</translation>
    </message>
    <message>
        <source>send_successfully</source>
        <translation>تم الإرسال بنجاح</translation>
    </message>
    <message>
        <source>register_as_tour_guide_success</source>
        <translation>تم إرسال طلب التسجيل كمرشد سياحي، وسنراجعه ونرد عليك قريباً.</translation>
    </message>
    <message>
        <source>promo_code_success_message_title</source>
        <translation>تم تطبيق كود الخصم</translation>
    </message>
    <message>
        <source>promo_code_success_message_desc</source>
        <translation>تم تطبيق الخصم على رحلتك.</translation>
    </message>
    <message>
        <source>promo_code_error_message_title</source>
        <translation>كود الخصم غير صالح</translation>
    </message>
    <message>
        <source>promo_code_error_message_desc</source>
        <translation>هذا الكود غير صالح أو انتهت صلاحيته.</translation>
    </message>
    <message>
        <source>promo_code_error_button_title</source>
        <translation>حاول مرة أخرى</translation>
    </message>
    <message>
        <source>carpooling_trip_alert_message_title</source>
        <translation>تم إنشاء تنبيه الرحلة</translation>
    </message>
    <message>
        <source>carpooling_trip_alert_message_desc</source>
        <translation>سنخبرك فور توفر رحلة مناسبة.</translation>
    </message>
    <message>
        <source>carpooling_trip_alert_button_title</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>prebooking_trip_created_message_title</source>
        <translation>تم إرسال الطلب</translation>
    </message>
    <message>
        <source>prebooking_trip_created_message_desc</source>
        <translation>سيرسل لك الكباتن عروضهم قريباً.</translation>
    </message>
    <message>
        <source>prebooking_trip_created_button_title</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>carpooling_trip_message_title</source>
        <translation>تم نشر الرحلة</translation>
    </message>
    <message>
        <source>carpooling_trip_message_desc</source>
        <translation>رحلتك المشتركة متاحة الآن للركاب.</translation>
    </message>
    <message>
        <source>convert_referral_code_Success_message_title</source>
        <translation>تم تحويل النقاط</translation>
    </message>
    <message>
        <source>convert_referral_code_Success_message_desc</source>
        <translation>تمت إضافة نقاط الإحالة إلى محفظتك.</translation>
    </message>
    <message>
        <source>date_confirmation</source>
        <translation>تأكيد التاريخ</translation>
    </message>
    <message>
        <source>time_confirmation</source>
        <translation>تأكيد الوقت</translation>
    </message>
    <message>
        <source>time</source>
        <translation>الوقت</translation>
    </message>
    <message>
        <source>Read_More</source>
        <translation> اقرأ المزيد</translation>
    </message>
    <message>
        <source>Read_Less</source>
        <translation> عرض أقل</translation>
    </message>
    <message>
        <source>Unable to load PDF.</source>
        <translation>تعذر تحميل ملف PDF.</translation>
    </message>
    <message>
        <source>start_now_button</source>
        <translation>ابدأ الآن</translation>
    </message>
    <message>
        <source>current_trips</source>
        <translation>الرحلات الحالية</translation>
    </message>
    <message>
        <source>previous_trips</source>
        <translation>الرحلات السابقة</translation>
    </message>
    <message>
        <source>current_prebooking_offers</source>
        <translation>العروض الحالية</translation>
    </message>
    <message>
        <source>tourism-title</source>
        <translation>السياحة</translation>
    </message>
    <message>
        <source>previous_prebooking_offers</source>
        <translation>العروض السابقة</translation>
    </message>
    <message>
        <source>driver_prebooking</source>
        <translation>الحجز المسبق</translation>
    </message>
    <message>
        <source>current_passenger_reservations</source>
        <translation>الحجوزات الحالية</translation>
    </message>
    <message>
        <source>previous_passenger_reservations</source>
        <translation>الحجوزات السابقة</translation>
    </message>
    <message>
        <source>tour_guides_screen_title</source>
        <translation>المرشدون السياحيون</translation>
    </message>
    <message>
        <source>tourism_programs_tab</source>
        <translation>البرامج السياحية</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>التقاط صورة</translation>
    </message>
    <message>
        <source>camera_stopped_working</source>
        <translation>توقفت الكاميرا عن العمل. ارجع وحاول مرة أخرى.</translation>
    </message>
    <message>
        <source>Camera roll</source>
        <translation>ألبوم الكاميرا</translation>
    </message>
    <message>
        <source>Photo library</source>
        <translation>مكتبة الصور</translation>
    </message>
    <message>
        <source>upload_image</source>
        <translation>رفع صورة</translation>
    </message>
    <message>
        <source>front_image_title</source>
        <translation>الوجه الأمامي للهوية</translation>
    </message>
    <message>
        <source>front_image_desc</source>
        <translation>أرفق صورة واضحة للوجه الأمامي لبطاقة الهوية.</translation>
    </message>
    <message>
        <source>back_image_title</source>
        <translation>الوجه الخلفي للهوية</translation>
    </message>
    <message>
        <source>back_image_desc</source>
        <translation>أرفق صورة واضحة للوجه الخلفي لبطاقة الهوية.</translation>
    </message>
    <message>
        <source>driving_license</source>
        <translation>رخصة القيادة</translation>
    </message>
    <message>
        <source>attach_driving_license</source>
        <translation>أرفق صورة رخصة القيادة.</translation>
    </message>
    <message>
        <source>car_insurance</source>
        <translation>تأمين السيارة</translation>
    </message>
    <message>
        <source>attach_car_insurance</source>
        <translation>أرفق صورة تأمين السيارة.</translation>
    </message>
    <message>
        <source>car_paper</source>
        <translation>استمارة السيارة</translation>
    </message>
    <message>
        <source>attach_car_paper</source>
        <translation>أرفق صورة استمارة السيارة.</translation>
    </message>
    <message>
        <source>car_photo</source>
        <translation>صورة السيارة</translation>
    </message>
    <message>
        <source>attach_car_photo</source>
        <translation>أرفق صورة للسيارة.</translation>
    </message>
</context>
</TS>
