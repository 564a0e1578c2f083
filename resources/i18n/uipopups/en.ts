<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message>
        <source>tour_guide_trip_created_message_title</source>
        <translation>Booking confirmed</translation>
    </message>
    <message>
        <source>tour_guide_trip_created_message_desc</source>
        <translation>Your tour is booked. The guide will contact you before the trip.</translation>
    </message>
    <message>
        <source>tour_guide_trip_created_button_title</source>
        <translation>My reservations</translation>
    </message>
    <message>
        <source>send_successfully</source>
        <translation>Sent successfully</translation>
    </message>
    <message>
        <source>register_as_tour_guide_success</source>
        <translation>Your tour guide request was sent. We will review it and get back to you soon.</translation>
    </message>
    <message>
        <source>promo_code_success_message_title</source>
        <translation>Promo code applied</translation>
    </message>
    <message>
        <source>promo_code_success_message_desc</source>
        <translation>The discount has been applied to your trip.</translation>
    </message>
    <message>
        <source>promo_code_error_message_title</source>
        <translation>Invalid promo code</translation>
    </message>
    <message>
        <source>promo_code_error_message_desc</source>
        <translation>This code is not valid or has expired.</translation>
    </message>
    <message>
        <source>promo_code_error_button_title</source>
        <translation>Try again</translation>
    </message>
    <message>
        <source>carpooling_trip_alert_message_title</source>
        <translation>Trip alert created</translation>
    </message>
    <message>
        <source>carpooling_trip_alert_message_desc</source>
        <translation>We will let you know as soon as a matching trip is available.</translation>
    </message>
    <message>
        <source>carpooling_trip_alert_button_title</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>prebooking_trip_created_message_title</source>
        <translation>Request sent</translation>
    </message>
    <message>
        <source>prebooking_trip_created_message_desc</source>
        <translation>Captains will send you their offers soon.</translation>
    </message>
    <message>
        <source>prebooking_trip_created_button_title</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>carpooling_trip_message_title</source>
        <translation>Trip published</translation>
    </message>
    <message>
        <source>carpooling_trip_message_desc</source>
        <translation>Your carpool trip is now visible to passengers.</translation>
    </message>
    <message>
        <source>convert_referral_code_Success_message_title</source>
        <translation>Points converted</translation>
    </message>
    <message>
        <source>convert_referral_code_Success_message_desc</source>
        <translation>Your referral points were added to your wallet.</translation>
    </message>
    <message>
        <source>date_confirmation</source>
        <translation>Confirm date</translation>
    </message>
    <message>
        <source>time_confirmation</source>
        <translation>Confirm time</translation>
    </message>
    <message>
        <source>time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Read_More</source>
        <translation> Read more</translation>
    </message>
    <message>
        <source>Read_Less</source>
        <translation> Read less</translation>
    </message>
    <message>
        <source>Unable to load PDF.</source>
        <translation>Unable to load PDF.</translation>
    </message>
    <message>
        <source>start_now_button</source>
        <translation>Start now</translation>
    </message>
    <message>
        <source>current_trips</source>
        <translation>Current trips</translation>
    </message>
    <message>
        <source>previous_trips</source>
        <translation>Previous trips</translation>
    </message>
    <message>
        <source>current_prebooking_offers</source>
        <translation>Current offers</translation>
    </message>
    <message>
        <source>tourism-title</source>
        <translation>Tourism</translation>
    </message>
    <message>
        <source>previous_prebooking_offers</source>
        <translation>Previous offers</translation>
    </message>
    <message>
        <source>driver_prebooking</source>
        <translation>Prebooking</translation>
    </message>
    <message>
        <source>current_passenger_reservations</source>
        <translation>Current reservations</translation>
    </message>
    <message>
        <source>previous_passenger_reservations</source>
        <translation>Previous reservations</translation>
    </message>
    <message>
        <source>tour_guides_screen_title</source>
        <translation>Tour guides</translation>
    </message>
    <message>
        <source>tourism_programs_tab</source>
        <translation>Tourism programmes</translation>
    </message>
    <message>
        <source>Take photo</source>
        <translation>Take photo</translation>
    </message>
    <message>
        <source>camera_stopped_working</source>
        <translation>The camera stopped working. Go back and try again.</translation>
    </message>
    <message>
        <source>Camera roll</source>
        <translation>Camera roll</translation>
    </message>
    <message>
        <source>Photo library</source>
        <translation>Photo library</translation>
    </message>
    <message>
        <source>upload_image</source>
        <translation>Upload image</translation>
    </message>
    <message>
        <source>front_image_title</source>
        <translation>Front of the ID card</translation>
    </message>
    <message>
        <source>front_image_desc</source>
        <translation>Attach a clear photo of the front of your ID card.</translation>
    </message>
    <message>
        <source>back_image_title</source>
        <translation>Back of the ID card</translation>
    </message>
    <message>
        <source>back_image_desc</source>
        <translation>Attach a clear photo of the back of your ID card.</translation>
    </message>
    <message>
        <source>driving_license</source>
        <translation>Driving licence</translation>
    </message>
    <message>
        <source>attach_driving_license</source>
        <translation>Attach a photo of your driving licence.</translation>
    </message>
    <message>
        <source>car_insurance</source>
        <translation>Car insurance</translation>
    </message>
    <message>
        <source>attach_car_insurance</source>
        <translation>Attach a photo of the car insurance.</translation>
    </message>
    <message>
        <source>car_paper</source>
        <translation>Car registration</translation>
    </message>
    <message>
        <source>attach_car_paper</source>
        <translation>Attach a photo of the car registration.</translation>
    </message>
    <message>
        <source>car_photo</source>
        <translation>Car photo</translation>
    </message>
    <message>
        <source>attach_car_photo</source>
        <translation>Attach a photo of the car.</translation>
    </message>
</context>
</TS>
