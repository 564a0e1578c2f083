<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Localizable</name>
    <message>
        <source>Delete Car</source>
        <translation>حذف السيارة</translation>
    </message>
    <message>
        <source>Are_you_sure?</source>
        <translation>هل أنت متأكد؟</translation>
    </message>
    <message>
        <source>driver_car_change_title</source>
        <translation>تم تغيير السيارة الافتراضية</translation>
    </message>
    <message>
        <source>driver_car_change_body</source>
        <translation>ستستخدم رحلاتك هذه السيارة من الآن.</translation>
    </message>
    <message>
        <source>edit_car_category</source>
        <translation>تغيير الفئة</translation>
    </message>
    <message>
        <source>delete_car_button_title</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>car_info_title</source>
        <translation>بيانات السيارة</translation>
    </message>
    <message>
        <source>add_car_button_title</source>
        <translation>إضافة سيارة</translation>
    </message>
    <message>
        <source>modify_car_category_note</source>
        <translation>تغيير الفئة يعيد سيارتك للمراجعة. هل تريد المتابعة؟</translation>
    </message>
    <message>
        <source>save_button</source>
        <translation>حفظ</translation>
    </message>
    <message>
        <source>choose_car_seats</source>
        <translation>اختر عدد المقاعد</translation>
    </message>
    <message>
        <source>car_brand</source>
        <translation>الماركة</translation>
    </message>
    <message>
        <source>car_model</source>
        <translation>الموديل</translation>
    </message>
    <message>
        <source>car_type</source>
        <translation>نوع الهيكل</translation>
    </message>
    <message>
        <source>car_color</source>
        <translation>اللون</translation>
    </message>
    <message>
        <source>manufacture_year</source>
        <translation>سنة الصنع</translation>
    </message>
    <message>
        <source>car_seats</source>
        <translation>المقاعد</translation>
    </message>
    <message>
        <source>car_serial_number</source>
        <translation>الرقم التسلسلي</translation>
    </message>
    <message>
        <source>add_car_button</source>
        <translation>إضافة السيارة</translation>
    </message>
    <message>
        <source>important_note</source>
        <translation>ملاحظة مهمة</translation>
    </message>
    <message>
        <source>car_added_successfully</source>
        <translation>تمت إضافة سيارتك وستتم مراجعتها قريبًا.</translation>
    </message>
    <message>
        <source>car_plate</source>
        <translation>اللوحة</translation>
    </message>
    <message>
        <source>plate_digits</source>
        <translation>الأرقام</translation>
    </message>
    <message>
        <source>plate_letters</source>
        <translation>الحروف</translation>
    </message>
    <message>
        <source>plate_digit_hint</source>
        <translation>رقم</translation>
    </message>
    <message>
        <source>plate_letter_hint</source>
        <translation>حرف</translation>
    </message>
    <message>
        <source>plate_first_digit</source>
        <translation>اللوحة، الرقم الأول</translation>
    </message>
    <message>
        <source>plate_second_digit</source>
        <translation>اللوحة، الرقم الثاني</translation>
    </message>
    <message>
        <source>plate_third_digit</source>
        <translation>اللوحة، الرقم الثالث</translation>
    </message>
    <message>
        <source>plate_fourth_digit</source>
        <translation>اللوحة، الرقم الرابع</translation>
    </message>
    <message>
        <source>plate_left_letter</source>
        <translation>اللوحة، الحرف الأيسر</translation>
    </message>
    <message>
        <source>plate_middle_letter</source>
        <translation>اللوحة، الحرف الأوسط</translation>
    </message>
    <message>
        <source>plate_right_letter</source>
        <translation>اللوحة، الحرف الأيمن</translation>
    </message>
    <message>
        <source>default_car</source>
        <translation>السيارة الافتراضية</translation>
    </message>
    <message>
        <source>car_row_description_%1_%2_%3</source>
        <translation>%1، اللوحة %2، %3</translation>
    </message>
</context>
</TS>
