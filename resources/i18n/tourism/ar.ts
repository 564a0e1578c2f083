<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>Localizable</name>
    <message>
        <source>book_with_ai</source>
        <translation>خطط رحلتك بالذكاء الاصطناعي</translation>
    </message>
    <message>
        <source>new_tour</source>
        <translation>رحلة جديدة</translation>
    </message>
    <message>
        <source>my_tours</source>
        <translation>رحلاتي</translation>
    </message>
    <message>
        <source>back_to_tavro</source>
        <translation>العودة إلى تافرو</translation>
    </message>
    <message>
        <source>tour_guides_and_programs_screen_title</source>
        <translation>المرشدون والبرامج</translation>
    </message>
    <message>
        <source>tourism_programs</source>
        <translation>البرامج السياحية</translation>
    </message>
    <message numerus="yes">
        <source>%d Year</source>
        <translation>
            <numerusform>%n سنة</numerusform>
            <numerusform>سنة واحدة</numerusform>
            <numerusform>سنتان</numerusform>
            <numerusform>%n سنوات</numerusform>
            <numerusform>%n سنة</numerusform>
            <numerusform>%n سنة</numerusform>
        </translation>
    </message>
    <message>
        <source>start_with_%@</source>
        <translation>يبدأ من %@</translation>
    </message>
    <message>
        <source>url_is_invalid</source>
        <translation>الرابط غير صالح</translation>
    </message>
    <message>
        <source>pickup_point</source>
        <translation>نقطة الانطلاق</translation>
    </message>
    <message>
        <source>start_location_title</source>
        <translation>من أين تبدأ الجولة؟</translation>
    </message>
    <message>
        <source>tour_pickup_search</source>
        <translation>ابحث عن مكان الانطلاق</translation>
    </message>
    <message>
        <source>tour_guide_info_title</source>
        <translation>عن المرشد</translation>
    </message>
    <message>
        <source>choose_at_least_one_place</source>
        <translation>اختر مكانًا واحدًا على الأقل</translation>
    </message>
    <message>
        <source>Please select trip date and time</source>
        <translation>يرجى اختيار تاريخ الرحلة ووقتها</translation>
    </message>
    <message>
        <source>guide_expericence_hint</source>
        <translation>عدد سنوات الخبرة</translation>
    </message>
    <message>
        <source>guide_hour_cost_hint</source>
        <translation>السعر للساعة بالريال</translation>
    </message>
    <message>
        <source>guide_bio</source>
        <translation>نبذة عنك</translation>
    </message>
    <message>
        <source>guide_program</source>
        <translation>برنامج جولتك</translation>
    </message>
    <message>
        <source>guide_licence</source>
        <translation>رخصة الإرشاد</translation>
    </message>
    <message>
        <source>guide_licence_hint</source>
        <translation>أرفق رخصة الإرشاد</translation>
    </message>
    <message>
        <source>guide_cities</source>
        <translation>المناطق</translation>
    </message>
    <message>
        <source>guide_languages</source>
        <translation>اللغات</translation>
    </message>
    <message>
        <source>upload_pdf</source>
        <translation>رفع مستند</translation>
    </message>
    <message>
        <source>tour_guide_terms_header</source>
        <translation>أوافق على الشروط والأحكام الخاصة بالمرشدين</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
    <message>
        <source>save_button</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>edit_program</source>
        <translation>تعديل البرنامج</translation>
    </message>
    <message>
        <source>guide_program_empty</source>
        <translation>اكتب البرنامج قبل حفظه.</translation>
    </message>
    <message>
        <source>tour_guide_profile</source>
        <translation>ملف المرشد</translation>
    </message>
    <message>
        <source>SR/hr</source>
        <translation>ر.س/ساعة</translation>
    </message>
</context>
</TS>
