<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Alert</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>install_whatsapp</source>
        <translation>Please install WhatsApp to contact us.</translation>
    </message>
    <message>
        <source>No SIM Inserted</source>
        <translation>No SIM card inserted.</translation>
    </message>
    <message>
        <source>Invalid phone number</source>
        <translation>Invalid phone number.</translation>
    </message>
    <message>
        <source>reservation_status_pending</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>reservation_status_accepted</source>
        <translation>Accepted</translation>
    </message>
    <message>
        <source>reservation_status_rejected</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>reservation_status_canceled</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>reservation_status_finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>reservation_status_rated_by_passenger</source>
        <translation>Rated by passenger</translation>
    </message>
    <message>
        <source>Internet_connection_error</source>
        <translation>No internet connection. Please check your connection and try again.</translation>
    </message>
    <message>
        <source>something went wrong، please try later.</source>
        <translation>Something went wrong, please try again later.</translation>
    </message>
    <message>
        <source>you_can_not_tour_twice</source>
        <translation>You can't book the same tour twice.</translation>
    </message>
    <message>
        <source>This phone number is already exist,please choose another one.</source>
        <translation>This phone number already exists, please choose another one.</translation>
    </message>
    <message>
        <source>no data founded.</source>
        <translation>No data found.</translation>
    </message>
    <message>
        <source>something went wrong try later.</source>
        <translation>Something went wrong, try again later.</translation>
    </message>
    <message>
        <source>This email is already exist,please choose another one.</source>
        <translation>This email already exists, please choose another one.</translation>
    </message>
    <message>
        <source>error while saving photo.</source>
        <translation>Error while saving the photo.</translation>
    </message>
    <message>
        <source>Invalid verfication code.</source>
        <translation>Invalid verification code.</translation>
    </message>
    <message>
        <source>Username or password is incorrect.</source>
        <translation>Phone number or password is incorrect.</translation>
    </message>
    <message>
        <source>invalid access token relogin.</source>
        <translation>Your session is no longer valid, please log in again.</translation>
    </message>
    <message>
        <source>Minimum length of password is 6.</source>
        <translation>The password must be at least 6 characters.</translation>
    </message>
    <message>
        <source>verify_phone</source>
        <translation>User not found, please check the phone number.</translation>
    </message>
    <message>
        <source>old_password_incorrect</source>
        <translation>The old password is incorrect.</translation>
    </message>
    <message>
        <source>old password is inncorrect</source>
        <translation>The old password is incorrect.</translation>
    </message>
    <message>
        <source>invalid photo</source>
        <translation>Invalid photo.</translation>
    </message>
    <message>
        <source>invalid email</source>
        <translation>Invalid email address.</translation>
    </message>
    <message>
        <source>this car not belongs to you</source>
        <translation>This car does not belong to you.</translation>
    </message>
    <message>
        <source>this car not founded</source>
        <translation>This car was not found.</translation>
    </message>
    <message>
        <source>invalid trip</source>
        <translation>Invalid trip.</translation>
    </message>
    <message>
        <source>Invalid Trip Status</source>
        <translation>Invalid trip status.</translation>
    </message>
    <message>
        <source>Phone is not verified</source>
        <translation>Your phone number is not verified.</translation>
    </message>
    <message>
        <source>No_Drivers_Found</source>
        <translation>No captains found right now.</translation>
    </message>
    <message>
        <source>no available seats</source>
        <translation>No seats available.</translation>
    </message>
    <message>
        <source>you_already_expert</source>
        <translation>You are already a tour guide.</translation>
    </message>
    <message>
        <source>car can't be deleted because it's associated with a trip</source>
        <translation>This car can't be deleted because it is linked to a trip.</translation>
    </message>
    <message>
        <source>Result_No_Data_Returned</source>
        <translation>No data returned.</translation>
    </message>
    <message>
        <source>Invalid Card Number</source>
        <translation>Invalid card number.</translation>
    </message>
    <message>
        <source>You already booked this trip</source>
        <translation>You already booked this trip.</translation>
    </message>
    <message>
        <source>You can't book this trip because you are the driver</source>
        <translation>You can't book this trip because you are its captain.</translation>
    </message>
    <message>
        <source>balance less than 100</source>
        <translation>Your balance is less than 100.</translation>
    </message>
    <message>
        <source>Can't start the trip before the start time</source>
        <translation>You can't start the trip before its start time.</translation>
    </message>
    <message>
        <source>Your car will be verified soon</source>
        <translation>Your car will be verified soon.</translation>
    </message>
    <message>
        <source>balance_is_too_small</source>
        <translation>Your balance is too low.</translation>
    </message>
    <message>
        <source>Your_Account_Disabled</source>
        <translation>Your account is disabled.</translation>
    </message>
    <message>
        <source>Your balance is less than seats cost</source>
        <translation>Your balance is less than the cost of the seats.</translation>
    </message>
    <message>
        <source>Not Registered Yet</source>
        <translation>Not registered yet.</translation>
    </message>
    <message>
        <source>This_Trip_Not_Belong_To_You</source>
        <translation>This trip does not belong to you.</translation>
    </message>
    <message>
        <source>This_Trip_Accepted_By_Captin</source>
        <translation>This trip was already accepted by a captain.</translation>
    </message>
    <message>
        <source>this_Offer_no_available_now</source>
        <translation>This offer is no longer available.</translation>
    </message>
    <message>
        <source>Your_OfferTrip_NotAccepted_Yet</source>
        <translation>Your trip request has not been accepted yet.</translation>
    </message>
    <message>
        <source>Canceled_From_Passenger</source>
        <translation>The passenger canceled the trip.</translation>
    </message>
    <message>
        <source>You_have_trip_started_trip</source>
        <translation>You already have a trip in progress.</translation>
    </message>
    <message>
        <source>Trip_is_not_pending</source>
        <translation>The trip is no longer pending.</translation>
    </message>
    <message>
        <source>Operation_Not_Completed</source>
        <translation>The operation was not completed.</translation>
    </message>
    <message>
        <source>you_added_before</source>
        <translation>You added this before.</translation>
    </message>
    <message>
        <source>Invalid_Coupon</source>
        <translation>Invalid coupon.</translation>
    </message>
    <message>
        <source>Result_error_invalid_Parameters</source>
        <translation>Invalid request data.</translation>
    </message>
    <message>
        <source>Result_error_invalid_action</source>
        <translation>This action is not allowed.</translation>
    </message>
    <message>
        <source>Please_Move_towards_your_customer</source>
        <translation>Please move towards your customer.</translation>
    </message>
    <message>
        <source>Result_NoDefaultCar_Found</source>
        <translation>No default car found. Please choose a default car.</translation>
    </message>
    <message>
        <source>you_have_request_send_parsel</source>
        <translation>You already have a parcel request.</translation>
    </message>
    <message>
        <source>contact_the_admin</source>
        <translation>Please contact the administrator.</translation>
    </message>
    <message>
        <source>cannot_reserve_in_vexta</source>
        <translation>You can't reserve a place in the queue now.</translation>
    </message>
    <message>
        <source>be_avilable_to_reserve_your_place</source>
        <translation>Set yourself available to reserve your place.</translation>
    </message>
    <message>
        <source>You_are_not_located_in_vexta_Radius</source>
        <translation>You are not inside the airport queue zone.</translation>
    </message>
    <message>
        <source>Airport_vexta_is_off</source>
        <translation>The airport queue is closed.</translation>
    </message>
    <message>
        <source>this_PrebookingTrip_not_available_now</source>
        <translation>This prebooked trip is no longer available.</translation>
    </message>
    <message>
        <source>This_PrebookingTrip_Belong_To_You</source>
        <translation>This prebooked trip is yours.</translation>
    </message>
    <message>
        <source>This_PrebookingTrip_Not_Belong_To_You</source>
        <translation>This prebooked trip does not belong to you.</translation>
    </message>
    <message>
        <source>error_invalid_Prebooking_status</source>
        <translation>Invalid prebooking status.</translation>
    </message>
    <message>
        <source>Your_Car_Not_The_Same</source>
        <translation>Your car is not the same.</translation>
    </message>
    <message>
        <source>Offer_Not_Found</source>
        <translation>Offer not found.</translation>
    </message>
    <message>
        <source>this_PrebokingOffer_Accepted</source>
        <translation>This offer was already accepted.</translation>
    </message>
    <message>
        <source>this_PrebokingOffer_Rejected</source>
        <translation>This offer was rejected.</translation>
    </message>
    <message>
        <source>No_Accepted_Reservation_On_this_trip</source>
        <translation>There is no accepted reservation on this trip.</translation>
    </message>
    <message>
        <source>tourism_expert_not_available</source>
        <translation>The tour guide is not available.</translation>
    </message>
    <message>
        <source>user_cant_make_tour_reservation_on_this_tour</source>
        <translation>You can't book this tour.</translation>
    </message>
    <message>
        <source>tourism_expert_not_Found</source>
        <translation>Tour guide not found.</translation>
    </message>
    <message>
        <source>The_Curren_Cost_For_Offer_Is_More_Than_Tavro_Rules</source>
        <translation>The offer's cost is higher than Tavro allows.</translation>
    </message>
    <message>
        <source>Result_User_Not_Airport_Counter</source>
        <translation>You are not an airport counter user.</translation>
    </message>
    <message>
        <source>HayperPay_ReturnedError</source>
        <translation>The payment gateway returned an error.</translation>
    </message>
    <message>
        <source>HayperPay_transaction_pending</source>
        <translation>The payment is still pending.</translation>
    </message>
    <message>
        <source>you_before_Accepted_By_Passenger</source>
        <translation>The passenger has already accepted you.</translation>
    </message>
    <message>
        <source>invalid_Category_you_should_select_low_Category_Priority</source>
        <translation>Invalid category, please choose a lower category.</translation>
    </message>
    <message>
        <source>Amount_less_than_50</source>
        <translation>The amount is less than 50.</translation>
    </message>
    <message>
        <source>Result_Balance_less_than_Zero</source>
        <translation>Your balance is below zero.</translation>
    </message>
    <message>
        <source>Tavro_Service_Not_Working_Now</source>
        <translation>Tavro service is not available right now.</translation>
    </message>
    <message>
        <source>Invalid_Account_Number</source>
        <translation>Invalid account number.</translation>
    </message>
    <message>
        <source>Invalid_Arabic_Account_Number_enter_english</source>
        <translation>Please enter the account number in English digits.</translation>
    </message>
    <message>
        <source>Result_UserCardNumber_not_founded</source>
        <translation>Card number not found.</translation>
    </message>
    <message>
        <source>Result_UserCardNumber_canot_deleted</source>
        <translation>This card number can't be deleted.</translation>
    </message>
    <message>
        <source>Result_UserCardNumberDublcated</source>
        <translation>This card number is already added.</translation>
    </message>
    <message>
        <source>Your_ApiKey_is_invalid</source>
        <translation>Your API key is invalid.</translation>
    </message>
    <message>
        <source>Result_consumer_not_found</source>
        <translation>Consumer not found.</translation>
    </message>
    <message>
        <source>User_Identity_is_null</source>
        <translation>Please add your identity number.</translation>
    </message>
    <message>
        <source>Your_Need_to_send_Gender</source>
        <translation>Please choose your gender.</translation>
    </message>
    <message>
        <source>EnableFakeLocationMode_is_disabled</source>
        <translation>Simulated location mode is disabled.</translation>
    </message>
    <message>
        <source>FromPath_is_the_same_as_ToPath</source>
        <translation>The pickup point is the same as the destination.</translation>
    </message>
    <message>
        <source>Please_Wait_After_Period_Finished</source>
        <translation>Please wait until the waiting period ends.</translation>
    </message>
    <message>
        <source>can_not_finish_trip_now</source>
        <translation>You can't finish the trip now.</translation>
    </message>
    <message>
        <source>Your_Request_NotAccepted_Yet</source>
        <translation>Your request has not been accepted yet.</translation>
    </message>
    <message>
        <source>Invalide_DeepLink_Code</source>
        <translation>This link is not valid.</translation>
    </message>
    <message>
        <source>invalid_Api_key</source>
        <translation>The app key was rejected, please try again.</translation>
    </message>
    <message>
        <source>Enter Your Identity Number</source>
        <translation>Enter your identity number.</translation>
    </message>
    <message>
        <source>Invalid_Otp</source>
        <translation>Invalid verification code.</translation>
    </message>
    <message>
        <source>Expired_Otp</source>
        <translation>The verification code has expired.</translation>
    </message>
    <message>
        <source>Invalid_Withdraw_Referral_Points</source>
        <translation>You can't withdraw these referral points.</translation>
    </message>
    <message>
        <source>CustomerReference_already_exists</source>
        <translation>This customer reference already exists.</translation>
    </message>
    <message>
        <source>Your_balance_lessthan_The_RequestedAmount</source>
        <translation>Your balance is less than the requested amount.</translation>
    </message>
    <message>
        <source>Your_Request_Is_Declined</source>
        <translation>Your request was declined.</translation>
    </message>
    <message>
        <source>Invalid_Start_Date</source>
        <translation>Invalid start date.</translation>
    </message>
    <message>
        <source>Account_Is_Deleted</source>
        <translation>This account was deleted.</translation>
    </message>
    <message>
        <source>Invalid_Start_Time</source>
        <translation>Invalid start time.</translation>
    </message>
    <message>
        <source>Car_Is_Exist</source>
        <translation>This car already exists.</translation>
    </message>
    <message>
        <source>No_Permission_ToCreat_Trip</source>
        <translation>You don't have permission to create trips.</translation>
    </message>
    <message>
        <source>Arrived_Date_Before_Start_Date_Trip</source>
        <translation>The arrival time is before the trip's start time.</translation>
    </message>
    <message>
        <source>You_can_not_add_offer_less_than_trip_cost</source>
        <translation>You can't offer less than the trip cost.</translation>
    </message>
    <message>
        <source>Invalid_End_Date</source>
        <translation>Invalid end date.</translation>
    </message>
    <message>
        <source>This_User_Allready_Verified</source>
        <translation>This user is already verified.</translation>
    </message>
    <message>
        <source>invalid_end_location</source>
        <translation>Invalid destination.</translation>
    </message>
    <message>
        <source>New_Password_Same_As_Old_Password</source>
        <translation>The new password must differ from the old one.</translation>
    </message>
    <message>
        <source>Your_Car_Category_Not_The_Same</source>
        <translation>Your car category is not the same.</translation>
    </message>
    <message>
        <source>user_Has_Pending_Withdrawal_Request</source>
        <translation>You already have a pending withdrawal request.</translation>
    </message>
    <message>
        <source>reserved_before_on_this_trip</source>
        <translation>You already reserved on this trip.</translation>
    </message>
    <message>
        <source>Check your internet connection,please try again later.</source>
        <translation>Check your internet connection, please try again later.</translation>
    </message>
    <message>
        <source>Check your internet connection, please try again later.</source>
        <translation>Check your internet connection, please try again later.</translation>
    </message>
    <message>
        <source>unauthorized_error</source>
        <translation>Your session has ended, please log in again.</translation>
    </message>
    <message>
        <source>Internal server error,please try again later</source>
        <translation>Internal server error, please try again later.</translation>
    </message>
    <message>
        <source>Internal server error, please try again later</source>
        <translation>Internal server error, please try again later.</translation>
    </message>
    <message>
        <source>No_Transactions_Found</source>
        <translation>No transactions yet.</translation>
    </message>
    <message>
        <source>No_addresses_Found</source>
        <translation>No saved addresses.</translation>
    </message>
    <message>
        <source>no_notification_desc</source>
        <translation>News about your trips will show up here.</translation>
    </message>
    <message>
        <source>You_do_not_have_a_car</source>
        <translation>You don't have a car yet.</translation>
    </message>
    <message>
        <source>noPreviousOffersFound</source>
        <translation>No previous offers.</translation>
    </message>
    <message>
        <source>noCurrentOffersFound</source>
        <translation>No current offers.</translation>
    </message>
    <message>
        <source>noPreviousPrebookingTripsFound</source>
        <translation>No previous prebooked trips.</translation>
    </message>
    <message>
        <source>noCurrentPrebookingTripsFound</source>
        <translation>No current prebooked trips.</translation>
    </message>
    <message>
        <source>noCurrentTourismFound</source>
        <translation>No current tours.</translation>
    </message>
    <message>
        <source>noPreviousTourismFound</source>
        <translation>No previous tours.</translation>
    </message>
    <message>
        <source>noPreviousTripsFound</source>
        <translation>No previous trips.</translation>
    </message>
    <message>
        <source>noCurrentTripsFound</source>
        <translation>No current trips.</translation>
    </message>
    <message>
        <source>no_reservations_yet</source>
        <translation>No reservations yet.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>about_app</source>
        <translation>About Tavro</translation>
    </message>
    <message>
        <source>book_in_advance</source>
        <translation>Book in advance</translation>
    </message>
    <message>
        <source>car_management</source>
        <translation>My cars</translation>
    </message>
    <message>
        <source>charge_button</source>
        <translation>Top up</translation>
    </message>
    <message>
        <source>chat</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>contact_us</source>
        <translation>Contact us</translation>
    </message>
    <message>
        <source>create_trip</source>
        <translation>Create a trip</translation>
    </message>
    <message>
        <source>earn_from_app</source>
        <translation>Earn with Tavro</translation>
    </message>
    <message>
        <source>edit_profile</source>
        <translation>Edit profile</translation>
    </message>
    <message>
        <source>find_ride</source>
        <translation>Find a ride</translation>
    </message>
    <message>
        <source>home_tab</source>
        <translation>Home</translation>
    </message>
    <message>
        <source>login</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>more_tab</source>
        <translation>More</translation>
    </message>
    <message>
        <source>my_profile</source>
        <translation>My profile</translation>
    </message>
    <message>
        <source>no_notification_title</source>
        <translation>No notifications yet</translation>
    </message>
    <message>
        <source>no_notifications</source>
        <translation>You have no notifications.</translation>
    </message>
    <message>
        <source>no_tour_guides_in_this_area</source>
        <translation>There are no tour guides in this area yet.</translation>
    </message>
    <message>
        <source>notifications</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>obligations</source>
        <translation>Obligations</translation>
    </message>
    <message>
        <source>offers_tab</source>
        <translation>Offers</translation>
    </message>
    <message>
        <source>profile_tab</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>rates</source>
        <translation>Ratings</translation>
    </message>
    <message>
        <source>register_as_vondar</source>
        <translation>Register as a tour guide</translation>
    </message>
    <message>
        <source>requests_tab</source>
        <translation>Requests</translation>
    </message>
    <message>
        <source>reservations_tab</source>
        <translation>Reservations</translation>
    </message>
    <message>
        <source>saved_places</source>
        <translation>Saved places</translation>
    </message>
    <message>
        <source>skip</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>terms_and_conditions</source>
        <translation>Terms and conditions</translation>
    </message>
    <message>
        <source>tour_guide_terms</source>
        <translation>Tour guide terms</translation>
    </message>
    <message>
        <source>tourism</source>
        <translation>Tourism</translation>
    </message>
    <message>
        <source>trip_details_screen_title</source>
        <translation>Trip details</translation>
    </message>
    <message>
        <source>trip_payment_screen_title</source>
        <translation>Trip payment</translation>
    </message>
    <message>
        <source>trips_tab</source>
        <translation>Trips</translation>
    </message>
    <message>
        <source>tutorials</source>
        <translation>Tutorials</translation>
    </message>
    <message>
        <source>update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>update_hint_sentence</source>
        <translation>A new version of Tavro is available. Please update to continue.</translation>
    </message>
    <message>
        <source>wallet</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>There is no Alerts for Waiting Trips</source>
        <translation>There are no alerts for waiting trips.</translation>
    </message>
    <message>
        <source>No Subjects Found For This Interests</source>
        <translation>No subjects found for these interests.</translation>
    </message>
    <message>
        <source>No Courses Found</source>
        <translation>No courses found.</translation>
    </message>
    <message>
        <source>No Lectures Found</source>
        <translation>No lectures found.</translation>
    </message>
    <message>
        <source>No Transactions Found</source>
        <translation>No transactions yet.</translation>
    </message>
    <message>
        <source>There is no notifications</source>
        <translation>You have no notifications.</translation>
    </message>
    <message>
        <source>You don't have a car</source>
        <translation>You don't have a car yet.</translation>
    </message>
    <message>
        <source>There is no Reviews</source>
        <translation>There are no reviews yet.</translation>
    </message>
    <message>
        <source>No Faqs Found</source>
        <translation>No frequently asked questions yet.</translation>
    </message>
    <message>
        <source>No trip offer request</source>
        <translation>There are no trip offer requests.</translation>
    </message>
    <message>
        <source>noChat</source>
        <translation>No messages yet. Start the conversation.</translation>
    </message>
    <message>
        <source>no_previous_prebooked</source>
        <translation>You have no previous prebooked trips.</translation>
    </message>
    <message>
        <source>no_current_prebooked</source>
        <translation>You have no current prebooked trips.</translation>
    </message>
    <message>
        <source>There is no previous trips</source>
        <translation>There are no previous trips.</translation>
    </message>
    <message>
        <source>There is no current trips</source>
        <translation>There are no current trips.</translation>
    </message>
    <message>
        <source>There is no previous reservations</source>
        <translation>There are no previous reservations.</translation>
    </message>
    <message>
        <source>There is no current reservations</source>
        <translation>There are no current reservations.</translation>
    </message>
    <message>
        <source>NoPrebookedTrips</source>
        <translation>There are no prebooked trips.</translation>
    </message>
    <message>
        <source>no_tourism_programs_found</source>
        <translation>No tourism programmes found.</translation>
    </message>
    <message>
        <source>favorites</source>
        <translation>Ride preferences</translation>
    </message>
    <message>
        <source>identity</source>
        <translation>Identity</translation>
    </message>
    <message>
        <source>verifications</source>
        <translation>Verifications</translation>
    </message>
    <message>
        <source>faq</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>post</source>
        <translation>Parcel delivery</translation>
    </message>
</context>
</TS>
