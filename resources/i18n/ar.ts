<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar_SA">
<context>
    <name>Localizable</name>
    <message>
        <source>Error</source>
        <translation>خطأ</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>حسناً</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>حسناً</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>إلغاء</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>الإعدادات</translation>
    </message>
    <message>
        <source>done</source>
        <translation>تم</translation>
    </message>
    <message>
        <source>install_whatsapp</source>
        <translation>يرجى تثبيت تطبيق واتساب للتواصل معنا.</translation>
    </message>
    <message>
        <source>No SIM Inserted</source>
        <translation>لا توجد شريحة اتصال في الجهاز.</translation>
    </message>
    <message>
        <source>Invalid phone number</source>
        <translation>رقم الهاتف غير صحيح.</translation>
    </message>
    <message>
        <source>reservation_status_pending</source>
        <translation>قيد الانتظار</translation>
    </message>
    <message>
        <source>reservation_status_accepted</source>
        <translation>مقبول</translation>
    </message>
    <message>
        <source>reservation_status_rejected</source>
        <translation>مرفوض</translation>
    </message>
    <message>
        <source>reservation_status_canceled</source>
        <translation>ملغى</translation>
    </message>
    <message>
        <source>reservation_status_finished</source>
        <translation>منتهي</translation>
    </message>
    <message>
        <source>reservation_status_rated_by_passenger</source>
        <translation>تم التقييم من الراكب</translation>
    </message>
    <message>
        <source>Internet_connection_error</source>
        <translation>لا يوجد اتصال بالإنترنت. يرجى التحقق من الاتصال والمحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>something went wrong، please try later.</source>
        <translation>حدث خطأ ما، يرجى المحاولة لاحقاً.</translation>
    </message>
    <message>
        <source>you_can_not_tour_twice</source>
        <translation>لا يمكنك حجز نفس الجولة مرتين.</translation>
    </message>
    <message>
        <source>This phone number is already exist,please choose another one.</source>
        <translation>رقم الهاتف هذا مسجل مسبقاً، يرجى اختيار رقم آخر.</translation>
    </message>
    <message>
        <source>no data founded.</source>
        <translation>لا توجد بيانات.</translation>
    </message>
    <message>
        <source>something went wrong try later.</source>
        <translation>حدث خطأ ما، حاول لاحقاً.</translation>
    </message>
    <message>
        <source>This email is already exist,please choose another one.</source>
        <translation>البريد الإلكتروني هذا مسجل مسبقاً، يرجى اختيار بريد آخر.</translation>
    </message>
    <message>
        <source>error while saving photo.</source>
        <translation>حدث خطأ أثناء حفظ الصورة.</translation>
    </message>
    <message>
        <source>Invalid verfication code.</source>
        <translation>رمز التحقق غير صحيح.</translation>
    </message>
    <message>
        <source>Username or password is incorrect.</source>
        <translation>رقم الهاتف أو كلمة المرور غير صحيحة.</translation>
    </message>
    <message>
        <source>invalid access token relogin.</source>
        <translation>انتهت صلاحية الجلسة، يرجى تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>Minimum length of password is 6.</source>
        <translation>يجب ألا تقل كلمة المرور عن ٦ أحرف.</translation>
    </message>
    <message>
        <source>verify_phone</source>
        <translation>المستخدم غير موجود، يرجى التحقق من رقم الهاتف.</translation>
    </message>
    <message>
        <source>old_password_incorrect</source>
        <translation>كلمة المرور القديمة غير صحيحة.</translation>
    </message>
    <message>
        <source>old password is inncorrect</source>
        <translation>كلمة المرور القديمة غير صحيحة.</translation>
    </message>
    <message>
        <source>invalid photo</source>
        <translation>الصورة غير صالحة.</translation>
    </message>
    <message>
        <source>invalid email</source>
        <translation>البريد الإلكتروني غير صحيح.</translation>
    </message>
    <message>
        <source>this car not belongs to you</source>
        <translation>هذه السيارة لا تخصك.</translation>
    </message>
    <message>
        <source>this car not founded</source>
        <translation>لم يتم العثور على هذه السيارة.</translation>
    </message>
    <message>
        <source>invalid trip</source>
        <translation>الرحلة غير صالحة.</translation>
    </message>
    <message>
        <source>Invalid Trip Status</source>
        <translation>حالة الرحلة غير صالحة.</translation>
    </message>
    <message>
        <source>Phone is not verified</source>
        <translation>رقم الهاتف غير مُفعّل.</translation>
    </message>
    <message>
        <source>No_Drivers_Found</source>
        <translation>لا يوجد كباتن متاحون حالياً.</translation>
    </message>
    <message>
        <source>no available seats</source>
        <translation>لا توجد مقاعد متاحة.</translation>
    </message>
    <message>
        <source>you_already_expert</source>
        <translation>أنت مسجل كمرشد سياحي بالفعل.</translation>
    </message>
    <message>
        <source>car can't be deleted because it's associated with a trip</source>
        <translation>لا يمكن حذف السيارة لارتباطها برحلة.</translation>
    </message>
    <message>
        <source>Result_No_Data_Returned</source>
        <translation>لم يتم إرجاع أي بيانات.</translation>
    </message>
    <message>
        <source>Invalid Card Number</source>
        <translation>رقم البطاقة غير صحيح.</translation>
    </message>
    <message>
        <source>You already booked this trip</source>
        <translation>لقد حجزت هذه الرحلة مسبقاً.</translation>
    </message>
    <message>
        <source>You can't book this trip because you are the driver</source>
        <translation>لا يمكنك حجز هذه الرحلة لأنك الكابتن.</translation>
    </message>
    <message>
        <source>balance less than 100</source>
        <translation>رصيدك أقل من ١٠٠.</translation>
    </message>
    <message>
        <source>Can't start the trip before the start time</source>
        <translation>لا يمكن بدء الرحلة قبل موعدها.</translation>
    </message>
    <message>
        <source>Your car will be verified soon</source>
        <translation>سيتم التحقق من سيارتك قريباً.</translation>
    </message>
    <message>
        <source>balance_is_too_small</source>
        <translation>رصيدك غير كافٍ.</translation>
    </message>
    <message>
        <source>Your_Account_Disabled</source>
        <translation>حسابك معطّل.</translation>
    </message>
    <message>
        <source>Your balance is less than seats cost</source>
        <translation>رصيدك أقل من تكلفة المقاعد.</translation>
    </message>
    <message>
        <source>Not Registered Yet</source>
        <translation>لم يتم التسجيل بعد.</translation>
    </message>
    <message>
        <source>This_Trip_Not_Belong_To_You</source>
        <translation>هذه الرحلة لا تخصك.</translation>
    </message>
    <message>
        <source>This_Trip_Accepted_By_Captin</source>
        <translation>تم قبول هذه الرحلة من كابتن آخر.</translation>
    </message>
    <message>
        <source>this_Offer_no_available_now</source>
        <translation>هذا العرض لم يعد متاحاً.</translation>
    </message>
    <message>
        <source>Your_OfferTrip_NotAccepted_Yet</source>
        <translation>لم يتم قبول طلب رحلتك بعد.</translation>
    </message>
    <message>
        <source>Canceled_From_Passenger</source>
        <translation>ألغى الراكب الرحلة.</translation>
    </message>
    <message>
        <source>You_have_trip_started_trip</source>
        <translation>لديك رحلة جارية بالفعل.</translation>
    </message>
    <message>
        <source>Trip_is_not_pending</source>
        <translation>الرحلة لم تعد قيد الانتظار.</translation>
    </message>
    <message>
        <source>Operation_Not_Completed</source>
        <translation>لم تكتمل العملية.</translation>
    </message>
    <message>
        <source>you_added_before</source>
        <translation>لقد قمت بالإضافة مسبقاً.</translation>
    </message>
    <message>
        <source>Invalid_Coupon</source>
        <translation>الكوبون غير صالح.</translation>
    </message>
    <message>
        <source>Result_error_invalid_Parameters</source>
        <translation>بيانات الطلب غير صحيحة.</translation>
    </message>
    <message>
        <source>Result_error_invalid_action</source>
        <translation>هذا الإجراء غير مسموح.</translation>
    </message>
    <message>
        <source>Please_Move_towards_your_customer</source>
        <translation>يرجى التوجه نحو العميل.</translation>
    </message>
    <message>
        <source>Result_NoDefaultCar_Found</source>
        <translation>لا توجد سيارة افتراضية، يرجى اختيار سيارة افتراضية.</translation>
    </message>
    <message>
        <source>you_have_request_send_parsel</source>
        <translation>لديك طلب توصيل طرد بالفعل.</translation>
    </message>
    <message>
        <source>contact_the_admin</source>
        <translation>يرجى التواصل مع الإدارة.</translation>
    </message>
    <message>
        <source>cannot_reserve_in_vexta</source>
        <translation>لا يمكنك حجز مكان في الطابور الآن.</translation>
    </message>
    <message>
        <source>be_avilable_to_reserve_your_place</source>
        <translation>يجب أن تكون متاحاً لحجز مكانك.</translation>
    </message>
    <message>
        <source>You_are_not_located_in_vexta_Radius</source>
        <translation>أنت لست داخل نطاق طابور المطار.</translation>
    </message>
    <message>
        <source>Airport_vexta_is_off</source>
        <translation>طابور المطار مغلق.</translation>
    </message>
    <message>
        <source>this_PrebookingTrip_not_available_now</source>
        <translation>هذه الرحلة المحجوزة مسبقاً لم تعد متاحة.</translation>
    </message>
    <message>
        <source>This_PrebookingTrip_Belong_To_You</source>
        <translation>هذه الرحلة المحجوزة مسبقاً تخصك.</translation>
    </message>
    <message>
        <source>This_PrebookingTrip_Not_Belong_To_You</source>
        <translation>هذه الرحلة المحجوزة مسبقاً لا تخصك.</translation>
    </message>
    <message>
        <source>error_invalid_Prebooking_status</source>
        <translation>حالة الحجز المسبق غير صالحة.</translation>
    </message>
    <message>
        <source>Your_Car_Not_The_Same</source>
        <translation>سيارتك ليست نفس السيارة.</translation>
    </message>
    <message>
        <source>Offer_Not_Found</source>
        <translation>العرض غير موجود.</translation>
    </message>
    <message>
        <source>this_PrebokingOffer_Accepted</source>
        <translation>تم قبول هذا العرض مسبقاً.</translation>
    </message>
    <message>
        <source>this_PrebokingOffer_Rejected</source>
        <translation>تم رفض هذا العرض.</translation>
    </message>
    <message>
        <source>No_Accepted_Reservation_On_this_trip</source>
        <translation>لا يوجد حجز مقبول في هذه الرحلة.</translation>
    </message>
    <message>
        <source>tourism_expert_not_available</source>
        <translation>المرشد السياحي غير متاح.</translation>
    </message>
    <message>
        <source>user_cant_make_tour_reservation_on_this_tour</source>
        <translation>لا يمكنك حجز هذه الجولة.</translation>
    </message>
    <message>
        <source>tourism_expert_not_Found</source>
        <translation>المرشد السياحي غير موجود.</translation>
    </message>
    <message>
        <source>The_Curren_Cost_For_Offer_Is_More_Than_Tavro_Rules</source>
        <translation>تكلفة العرض أعلى من المسموح به في تافرو.</translation>
    </message>
    <message>
        <source>Result_User_Not_Airport_Counter</source>
        <translation>أنت لست من موظفي كاونتر المطار.</translation>
    </message>
    <message>
        <source>HayperPay_ReturnedError</source>
        <translation>أعادت بوابة الدفع خطأً.</translation>
    </message>
    <message>
        <source>HayperPay_transaction_pending</source>
        <translation>عملية الدفع لا تزال قيد المعالجة.</translation>
    </message>
    <message>
        <source>you_before_Accepted_By_Passenger</source>
        <translation>لقد قبلك الراكب مسبقاً.</translation>
    </message>
    <message>
        <source>invalid_Category_you_should_select_low_Category_Priority</source>
        <translation>فئة غير صالحة، يرجى اختيار فئة أقل.</translation>
    </message>
    <message>
        <source>Amount_less_than_50</source>
        <translation>المبلغ أقل من ٥٠.</translation>
    </message>
    <message>
        <source>Result_Balance_less_than_Zero</source>
        <translation>رصيدك أقل من صفر.</translation>
    </message>
    <message>
        <source>Tavro_Service_Not_Working_Now</source>
        <translation>خدمة تافرو غير متاحة حالياً.</translation>
    </message>
    <message>
        <source>Invalid_Account_Number</source>
        <translation>رقم الحساب غير صحيح.</translation>
    </message>
    <message>
        <source>Invalid_Arabic_Account_Number_enter_english</source>
        <translation>يرجى إدخال رقم الحساب بالأرقام الإنجليزية.</translation>
    </message>
    <message>
        <source>Result_UserCardNumber_not_founded</source>
        <translation>رقم البطاقة غير موجود.</translation>
    </message>
    <message>
        <source>Result_UserCardNumber_canot_deleted</source>
        <translation>لا يمكن حذف رقم البطاقة هذا.</translation>
    </message>
    <message>
        <source>Result_UserCardNumberDublcated</source>
        <translation>رقم البطاقة مضاف مسبقاً.</translation>
    </message>
    <message>
        <source>Your_ApiKey_is_invalid</source>
        <translation>مفتاح الواجهة البرمجية غير صالح.</translation>
    </message>
    <message>
        <source>Result_consumer_not_found</source>
        <translation>المستهلك غير موجود.</translation>
    </message>
    <message>
        <source>User_Identity_is_null</source>
        <translation>يرجى إضافة رقم الهوية.</translation>
    </message>
    <message>
        <source>Your_Need_to_send_Gender</source>
        <translation>يرجى اختيار الجنس.</translation>
    </message>
    <message>
        <source>EnableFakeLocationMode_is_disabled</source>
        <translation>وضع الموقع التجريبي معطّل.</translation>
    </message>
    <message>
        <source>FromPath_is_the_same_as_ToPath</source>
        <translation>نقطة الانطلاق هي نفسها نقطة الوصول.</translation>
    </message>
    <message>
        <source>Please_Wait_After_Period_Finished</source>
        <translation>يرجى الانتظار حتى انتهاء المدة.</translation>
    </message>
    <message>
        <source>can_not_finish_trip_now</source>
        <translation>لا يمكنك إنهاء الرحلة الآن.</translation>
    </message>
    <message>
        <source>Your_Request_NotAccepted_Yet</source>
        <translation>لم يتم قبول طلبك بعد.</translation>
    </message>
    <message>
        <source>Invalide_DeepLink_Code</source>
        <translation>هذا الرابط غير صالح.</translation>
    </message>
    <message>
        <source>invalid_Api_key</source>
        <translation>تم رفض مفتاح التطبيق، يرجى المحاولة مرة أخرى.</translation>
    </message>
    <message>
        <source>Enter Your Identity Number</source>
        <translation>أدخل رقم الهوية.</translation>
    </message>
    <message>
        <source>Invalid_Otp</source>
        <translation>رمز التحقق غير صحيح.</translation>
    </message>
    <message>
        <source>Expired_Otp</source>
        <translation>انتهت صلاحية رمز التحقق.</translation>
    </message>
    <message>
        <source>Invalid_Withdraw_Referral_Points</source>
        <translation>لا يمكنك سحب نقاط الإحالة هذه.</translation>
    </message>
    <message>
        <source>CustomerReference_already_exists</source>
        <translation>مرجع العميل هذا موجود مسبقاً.</translation>
    </message>
    <message>
        <source>Your_balance_lessthan_The_RequestedAmount</source>
        <translation>رصيدك أقل من المبلغ المطلوب.</translation>
    </message>
    <message>
        <source>Your_Request_Is_Declined</source>
        <translation>تم رفض طلبك.</translation>
    </message>
    <message>
        <source>Invalid_Start_Date</source>
        <translation>تاريخ البداية غير صالح.</translation>
    </message>
    <message>
        <source>Account_Is_Deleted</source>
        <translation>تم حذف هذا الحساب.</translation>
    </message>
    <message>
        <source>Invalid_Start_Time</source>
        <translation>وقت البداية غير صالح.</translation>
    </message>
    <message>
        <source>Car_Is_Exist</source>
        <translation>هذه السيارة موجودة مسبقاً.</translation>
    </message>
    <message>
        <source>No_Permission_ToCreat_Trip</source>
        <translation>ليس لديك صلاحية إنشاء رحلات.</translation>
    </message>
    <message>
        <source>Arrived_Date_Before_Start_Date_Trip</source>
        <translation>وقت الوصول قبل وقت بدء الرحلة.</translation>
    </message>
    <message>
        <source>You_can_not_add_offer_less_than_trip_cost</source>
        <translation>لا يمكنك تقديم عرض أقل من تكلفة الرحلة.</translation>
    </message>
    <message>
        <source>Invalid_End_Date</source>
        <translation>تاريخ النهاية غير صالح.</translation>
    </message>
    <message>
        <source>This_User_Allready_Verified</source>
        <translation>هذا المستخدم موثّق مسبقاً.</translation>
    </message>
    <message>
        <source>invalid_end_location</source>
        <translation>نقطة الوصول غير صالحة.</translation>
    </message>
    <message>
        <source>New_Password_Same_As_Old_Password</source>
        <translation>يجب أن تختلف كلمة المرور الجديدة عن القديمة.</translation>
    </message>
    <message>
        <source>Your_Car_Category_Not_The_Same</source>
        <translation>فئة سيارتك ليست نفس الفئة.</translation>
    </message>
    <message>
        <source>user_Has_Pending_Withdrawal_Request</source>
        <translation>لديك طلب سحب قيد المعالجة.</translation>
    </message>
    <message>
        <source>reserved_before_on_this_trip</source>
        <translation>لقد حجزت في هذه الرحلة مسبقاً.</translation>
    </message>
    <message>
        <source>Check your internet connection,please try again later.</source>
        <translation>تحقق من اتصالك بالإنترنت، وحاول مرة أخرى لاحقاً.</translation>
    </message>
    <message>
        <source>Check your internet connection, please try again later.</source>
        <translation>تحقق من اتصالك بالإنترنت، وحاول مرة أخرى لاحقاً.</translation>
    </message>
    <message>
        <source>unauthorized_error</source>
        <translation>انتهت الجلسة، يرجى تسجيل الدخول مرة أخرى.</translation>
    </message>
    <message>
        <source>Internal server error,please try again later</source>
        <translation>خطأ في الخادم، يرجى المحاولة لاحقاً.</translation>
    </message>
    <message>
        <source>Internal server error, please try again later</source>
        <translation>خطأ في الخادم، يرجى المحاولة لاحقاً.</translation>
    </message>
    <message>
        <source>No_Transactions_Found</source>
        <translation>لا توجد عمليات بعد.</translation>
    </message>
    <message>
        <source>No_addresses_Found</source>
        <translation>لا توجد عناوين محفوظة.</translation>
    </message>
    <message>
        <source>no_notification_desc</source>
        <translation>ستظهر هنا أخبار رحلاتك عند وصولها.</translation>
    </message>
    <message>
        <source>You_do_not_have_a_car</source>
        <translation>ليس لديك سيارة بعد.</translation>
    </message>
    <message>
        <source>noPreviousOffersFound</source>
        <translation>لا توجد عروض سابقة.</translation>
    </message>
    <message>
        <source>noCurrentOffersFound</source>
        <translation>لا توجد عروض حالية.</translation>
    </message>
    <message>
        <source>noPreviousPrebookingTripsFound</source>
        <translation>لا توجد رحلات محجوزة مسبقاً سابقة.</translation>
    </message>
    <message>
        <source>noCurrentPrebookingTripsFound</source>
        <translation>لا توجد رحلات محجوزة مسبقاً حالية.</translation>
    </message>
    <message>
        <source>noCurrentTourismFound</source>
        <translation>لا توجد جولات حالية.</translation>
    </message>
    <message>
        <source>noPreviousTourismFound</source>
        <translation>لا توجد جولات سابقة.</translation>
    </message>
    <message>
        <source>noPreviousTripsFound</source>
        <translation>لا توجد رحلات سابقة.</translation>
    </message>
    <message>
        <source>noCurrentTripsFound</source>
        <translation>لا توجد رحلات حالية.</translation>
    </message>
    <message>
        <source>no_reservations_yet</source>
        <translation>لا توجد حجوزات بعد.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>رجوع</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>إعادة المحاولة</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>تنبيه</translation>
    </message>
    <message>
        <source>about_app</source>
        <translation>عن تافرو</translation>
    </message>
    <message>
        <source>book_in_advance</source>
        <translation>احجز مسبقاً</translation>
    </message>
    <message>
        <source>car_management</source>
        <translation>سياراتي</translation>
    </message>
    <message>
        <source>charge_button</source>
        <translation>شحن</translation>
    </message>
    <message>
        <source>chat</source>
        <translation>المحادثة</translation>
    </message>
    <message>
        <source>contact_us</source>
        <translation>تواصل معنا</translation>
    </message>
    <message>
        <source>create_trip</source>
        <translation>إنشاء رحلة</translation>
    </message>
    <message>
        <source>earn_from_app</source>
        <translation>اربح مع تافرو</translation>
    </message>
    <message>
        <source>edit_profile</source>
        <translation>تعديل الملف الشخصي</translation>
    </message>
    <message>
        <source>find_ride</source>
        <translation>ابحث عن رحلة</translation>
    </message>
    <message>
        <source>home_tab</source>
        <translation>الرئيسية</translation>
    </message>
    <message>
        <source>login</source>
        <translation>تسجيل الدخول</translation>
    </message>
    <message>
        <source>more_tab</source>
        <translation>المزيد</translation>
    </message>
    <message>
        <source>my_profile</source>
        <translation>ملفي الشخصي</translation>
    </message>
    <message>
        <source>no_notification_title</source>
        <translation>لا توجد إشعارات بعد</translation>
    </message>
    <message>
        <source>no_notifications</source>
        <translation>ليس لديك إشعارات.</translation>
    </message>
    <message>
        <source>no_tour_guides_in_this_area</source>
        <translation>لا يوجد مرشدون سياحيون في هذه المنطقة بعد.</translation>
    </message>
    <message>
        <source>notifications</source>
        <translation>الإشعارات</translation>
    </message>
    <message>
        <source>obligations</source>
        <translation>الالتزامات</translation>
    </message>
    <message>
        <source>offers_tab</source>
        <translation>العروض</translation>
    </message>
    <message>
        <source>profile_tab</source>
        <translation>الملف الشخصي</translation>
    </message>
    <message>
        <source>rates</source>
        <translation>التقييمات</translation>
    </message>
    <message>
        <source>register_as_vondar</source>
        <translation>سجّل كمرشد سياحي</translation>
    </message>
    <message>
        <source>requests_tab</source>
        <translation>الطلبات</translation>
    </message>
    <message>
        <source>reservations_tab</source>
        <translation>الحجوزات</translation>
    </message>
    <message>
        <source>saved_places</source>
        <translation>الأماكن المحفوظة</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>تخطي</translation>
    </message>
    <message>
        <source>terms_and_conditions</source>
        <translation>الشروط والأحكام</translation>
    </message>
    <message>
        <source>tour_guide_terms</source>
        <translation>شروط المرشد السياحي</translation>
    </message>
    <message>
        <source>tourism</source>
        <translation>السياحة</translation>
    </message>
    <message>
        <source>trip_details_screen_title</source>
        <translation>تفاصيل الرحلة</translation>
    </message>
    <message>
        <source>trip_payment_screen_title</source>
        <translation>دفع الرحلة</translation>
    </message>
    <message>
        <source>trips_tab</source>
        <translation>الرحلات</translation>
    </message>
    <message>
        <source>tutorials</source>
        <translation>الشروحات</translation>
    </message>
    <message>
        <source>update</source>
        <translation>تحديث</translation>
    </message>
    <message>
        <source>update_hint_sentence</source>
        <translation>يتوفر إصدار جديد من تافرو. يرجى التحديث للمتابعة.</translation>
    </message>
    <message>
        <source>wallet</source>
        <translation>المحفظة</translation>
    </message>
    <message>
        <source>There is no Alerts for Waiting Trips</source>
        <translation>لا توجد تنبيهات للرحلات المنتظرة.</translation>
    </message>
    <message>
        <source>No Subjects Found For This Interests</source>
        <translation>لا توجد مواضيع لهذه الاهتمامات.</translation>
    </message>
    <message>
        <source>No Courses Found</source>
        <translation>لا توجد دورات.</translation>
    </message>
    <message>
        <source>No Lectures Found</source>
        <translation>لا توجد محاضرات.</translation>
    </message>
    <message>
        <source>No Transactions Found</source>
        <translation>لا توجد عمليات بعد.</translation>
    </message>
    <message>
        <source>There is no notifications</source>
        <translation>لا توجد إشعارات.</translation>
    </message>
    <message>
        <source>You don't have a car</source>
        <translation>ليس لديك سيارة بعد.</translation>
    </message>
    <message>
        <source>There is no Reviews</source>
        <translation>لا توجد تقييمات بعد.</translation>
    </message>
    <message>
        <source>No Faqs Found</source>
        <translation>لا توجد أسئلة شائعة بعد.</translation>
    </message>
    <message>
        <source>No trip offer request</source>
        <translation>لا توجد طلبات عروض رحلات.</translation>
    </message>
    <message>
        <source>noChat</source>
        <translation>لا توجد رسائل بعد. ابدأ المحادثة.</translation>
    </message>
    <message>
        <source>no_previous_prebooked</source>
        <translation>لا توجد لديك رحلات محجوزة مسبقاً سابقة.</translation>
    </message>
    <message>
        <source>no_current_prebooked</source>
        <translation>لا توجد لديك رحلات محجوزة مسبقاً حالية.</translation>
    </message>
    <message>
        <source>There is no previous trips</source>
        <translation>لا توجد رحلات سابقة.</translation>
    </message>
    <message>
        <source>There is no current trips</source>
        <translation>لا توجد رحلات حالية.</translation>
    </message>
    <message>
        <source>There is no previous reservations</source>
        <translation>لا توجد حجوزات سابقة.</translation>
    </message>
    <message>
        <source>There is no current reservations</source>
        <translation>لا توجد حجوزات حالية.</translation>
    </message>
    <message>
        <source>NoPrebookedTrips</source>
        <translation>لا توجد رحلات محجوزة مسبقاً.</translation>
    </message>
    <message>
        <source>no_tourism_programs_found</source>
        <translation>لا توجد برامج سياحية.</translation>
    </message>
    <message>
        <source>favorites</source>
        <translation>تفضيلات الرحلة</translation>
    </message>
    <message>
        <source>identity</source>
        <translation>الهوية</translation>
    </message>
    <message>
        <source>verifications</source>
        <translation>التحقق</translation>
    </message>
    <message>
        <source>faq</source>
        <translation>الأسئلة الشائعة</translation>
    </message>
    <message>
        <source>post</source>
        <translation>توصيل الطرود</translation>
    </message>
</context>
</TS>
