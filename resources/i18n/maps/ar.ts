<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Localizable</name>
    <message>
        <source>location_permission_denied</source>
        <translation>تم رفض إذن الموقع. اسمح لتافرو باستخدام موقعك من الإعدادات.</translation>
    </message>
    <message>
        <source>location_restricted</source>
        <translation>الوصول إلى الموقع مقيّد على هذا الجهاز.</translation>
    </message>
    <message>
        <source>location_permission_not_determined</source>
        <translation>لم يتم تحديد إذن الموقع بعد.</translation>
    </message>
    <message>
        <source>location_services_disabled</source>
        <translation>خدمات الموقع متوقفة. فعّلها من الإعدادات.</translation>
    </message>
    <message>
        <source>location_unavailable</source>
        <translation>موقعك غير متاح حالياً.</translation>
    </message>
    <message>
        <source>location_timeout</source>
        <translation>استغرق تحديد موقعك وقتاً طويلاً.</translation>
    </message>
    <message>
        <source>You must enable location service for this app.</source>
        <translation>يجب تفعيل خدمة الموقع لهذا التطبيق.</translation>
    </message>
    <message>
        <source>Location is turned off.</source>
        <translation>الموقع متوقف.</translation>
    </message>
    <message>
        <source>min_distance_error</source>
        <translation>نقطتا الانطلاق والوصول قريبتان جداً من بعضهما.</translation>
    </message>
    <message>
        <source>no_route_found</source>
        <translation>لم يتم العثور على طريق بين هاتين النقطتين.</translation>
    </message>
    <message>
        <source>server_error</source>
        <translation>حدث خطأ في الخادم، يرجى المحاولة لاحقاً.</translation>
    </message>
    <message>
        <source>Confirm Pickup</source>
        <translation>تأكيد نقطة الانطلاق</translation>
    </message>
    <message>
        <source>Add dropoff</source>
        <translation>إضافة نقطة الوصول</translation>
    </message>
    <message>
        <source>Google Maps needs your permission to detect location</source>
        <translation>تحتاج خرائط جوجل إلى إذنك لتحديد موقعك</translation>
    </message>
    <message>
        <source>pick_up_hint</source>
        <translation>من أين؟</translation>
    </message>
    <message>
        <source>drop_off_hint</source>
        <translation>إلى أين؟</translation>
    </message>
    <message>
        <source>confirm_pick_up_button_title</source>
        <translation>تأكيد نقطة الانطلاق</translation>
    </message>
    <message>
        <source>confirm_drop_off_button_title</source>
        <translation>تأكيد نقطة الوصول</translation>
    </message>
    <message>
        <source>select_address_from_map</source>
        <translation>اختر من الخريطة</translation>
    </message>
    <message>
        <source>no_places_found</source>
        <translation>لا توجد أماكن مطابقة</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>بحث</translation>
    </message>
    <message>
        <source>add_address_button</source>
        <translation>إضافة عنوان جديد</translation>
    </message>
    <message>
        <source>delete_address</source>
        <translation>حذف العنوان</translation>
    </message>
    <message>
        <source>delete_address_confirmation</source>
        <translation>هل تريد حذف هذا العنوان؟</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>تعديل</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>حذف</translation>
    </message>
    <message>
        <source>place_name</source>
        <translation>اسم المكان</translation>
    </message>
    <message>
        <source>Location_title</source>
        <translation>الموقع</translation>
    </message>
    <message>
        <source>Please_enter_the_place_name</source>
        <translation>يرجى إدخال اسم المكان</translation>
    </message>
    <message>
        <source>Please_enter_address_details</source>
        <translation>يرجى إدخال تفاصيل العنوان</translation>
    </message>
    <message>
        <source>edit_address_screen_title</source>
        <translation>تعديل العنوان</translation>
    </message>
    <message>
        <source>add_address_screen_title</source>
        <translation>إضافة عنوان</translation>
    </message>
    <message>
        <source>edit_address_button</source>
        <translation>حفظ التعديلات</translation>
    </message>
    <message>
        <source>add_button</source>
        <translation>إضافة</translation>
    </message>
</context>
</TS>
