<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message>
        <source>Cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>Wallet</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>full_car</source>
        <translation>Full car</translation>
    </message>
    <message>
        <source>trip_status_pending</source>
        <translation>Upcoming</translation>
    </message>
    <message>
        <source>trip_status_started</source>
        <translation>Started</translation>
    </message>
    <message>
        <source>trip_status_finished</source>
        <translation>Finished</translation>
    </message>
    <message>
        <source>trip_status_canceled</source>
        <translation>Canceled</translation>
    </message>
    <message>
        <source>trip_status_canceled_no_booking</source>
        <translation>Canceled, no booking</translation>
    </message>
    <message>
        <source>trip_status_created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>trip_status_canceled_by_passenger</source>
        <translation>Canceled by passenger</translation>
    </message>
    <message>
        <source>driver_arrived</source>
        <translation>Arrived at the pickup point</translation>
    </message>
    <message>
        <source>driver_on_the_way_to_you</source>
        <translation>On the way to the pickup point</translation>
    </message>
    <message>
        <source>driver_on_the_way_to_destination</source>
        <translation>On the way to the destination</translation>
    </message>
    <message>
        <source>payment_type</source>
        <translation>Payment type</translation>
    </message>
    <message>
        <source>seats_number</source>
        <translation>Seats</translation>
    </message>
    <message>
        <source>reservation_status</source>
        <translation>Reservation status</translation>
    </message>
    <message>
        <source>total_price_for_passenger</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>total_price_before_discount</source>
        <translation>Total before discount</translation>
    </message>
    <message>
        <source>copoun_discount</source>
        <translation>Coupon discount</translation>
    </message>
    <message>
        <source>cancel_fees</source>
        <translation>Cancellation fees</translation>
    </message>
    <message>
        <source>airport_or_station_fee</source>
        <translation>Airport or station fee</translation>
    </message>
    <message>
        <source>transport_authority_fee</source>
        <translation>Transport authority fee</translation>
    </message>
    <message>
        <source>tavro_commission</source>
        <translation>Tavro commission</translation>
    </message>
    <message>
        <source>vat_tax</source>
        <translation>VAT</translation>
    </message>
    <message>
        <source>captain_net_amount</source>
        <translation>Captain's net amount</translation>
    </message>
    <message>
        <source>enable_your_location_to_finish_trip</source>
        <translation>Please enable your location to finish the trip</translation>
    </message>
    <message>
        <source>trip_route_title</source>
        <translation>Trip route</translation>
    </message>
    <message>
        <source>open_trip_route_on_map</source>
        <translation>Open the route on the map</translation>
    </message>
    <message>
        <source>call_emergency</source>
        <translation>Call emergency (911)</translation>
    </message>
    <message>
        <source>trip_code</source>
        <translation>Trip code</translation>
    </message>
    <message>
        <source>payment_details</source>
        <translation>Payment details</translation>
    </message>
    <message>
        <source>driver_info</source>
        <translation>Captain</translation>
    </message>
    <message>
        <source>no_rate</source>
        <translation>No rating yet</translation>
    </message>
    <message numerus="yes">
        <source>%d_trips</source>
        <translation>
            <numerusform>%n trip</numerusform>
            <numerusform>%n trips</numerusform>
        </translation>
    </message>
    <message>
        <source>call</source>
        <translation>Call</translation>
    </message>
    <message>
        <source>pending</source>
        <translation>Pending</translation>
    </message>
    <message>
        <source>under_processing</source>
        <translation>Under processing</translation>
    </message>
    <message>
        <source>completed</source>
        <translation>Completed</translation>
    </message>
    <message>
        <source>rejected</source>
        <translation>Rejected</translation>
    </message>
    <message>
        <source>trip_instructions_title</source>
        <translation>Captain's preferences</translation>
    </message>
    <message>
        <source>SAR</source>
        <translation>SAR</translation>
    </message>
    <message>
        <source>Seats</source>
        <translation>Seats</translation>
    </message>
    <message>
        <source>KM</source>
        <translation>km</translation>
    </message>
    <message>
        <source>passengers</source>
        <translation>passengers</translation>
    </message>
    <message>
        <source>trip_passengers</source>
        <translation>Passengers</translation>
    </message>
    <message>
        <source>trip_car_info_title</source>
        <translation>Car</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>reject_trip_button</source>
        <translation>Reject</translation>
    </message>
    <message>
        <source>rate_passenger_button</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>trip_program_title</source>
        <translation>Trip programme</translation>
    </message>
    <message>
        <source>rate_driver_header_label</source>
        <translation>Rate your captain</translation>
    </message>
    <message>
        <source>rate_passenger_header_label</source>
        <translation>Rate your passenger</translation>
    </message>
    <message>
        <source>rate_driver_textfield_hint</source>
        <translation>Tell us about your trip with the captain</translation>
    </message>
    <message>
        <source>rate_passenger_textfield_hint</source>
        <translation>Tell us about the passenger</translation>
    </message>
    <message>
        <source>rate_driver_button_title</source>
        <translation>Rate the captain</translation>
    </message>
    <message>
        <source>rate_passenger_button_title</source>
        <translation>Rate the passenger</translation>
    </message>
    <message>
        <source>complaint_title</source>
        <translation>Report a problem</translation>
    </message>
    <message>
        <source>complaint_empty</source>
        <translation>Write your complaint</translation>
    </message>
    <message>
        <source>complaint_sended</source>
        <translation>Your complaint was sent</translation>
    </message>
    <message>
        <source>complaint_added_before_on_this_reservation</source>
        <translation>You already sent a complaint about this reservation</translation>
    </message>
    <message>
        <source>trip_ended_message</source>
        <translation>Your trip has ended</translation>
    </message>
    <message>
        <source>please_select_cancel_reason</source>
        <translation>Why do you want to cancel?</translation>
    </message>
    <message>
        <source>cancel_trip_popup_title_message</source>
        <translation>Cancel the trip?</translation>
    </message>
    <message>
        <source>cancel_trip_popup_desc_message</source>
        <translation>Your captain is on the way. Do you want to cancel or keep waiting?</translation>
    </message>
    <message>
        <source>confirm_cancel_trip_Button_title</source>
        <translation>Cancel the trip</translation>
    </message>
    <message>
        <source>wait_driver_Button_title</source>
        <translation>Keep waiting</translation>
    </message>
    <message numerus="yes">
        <source>available_seats_%d</source>
        <translation>
            <numerusform>%n seat left</numerusform>
            <numerusform>%n seats left</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%d_seats</source>
        <translation>
            <numerusform>%n seat</numerusform>
            <numerusform>%n seats</numerusform>
        </translation>
    </message>
    <message>
        <source>arrived_to_pickup</source>
        <translation>I have arrived at the pickup point</translation>
    </message>
    <message>
        <source>start_trip_button</source>
        <translation>Start the trip</translation>
    </message>
    <message>
        <source>finish_trip_button</source>
        <translation>Finish the trip</translation>
    </message>
    <message>
        <source>reservation_button</source>
        <translation>Add a passenger</translation>
    </message>
    <message>
        <source>track_trip</source>
        <translation>Track the trip</translation>
    </message>
    <message>
        <source>track</source>
        <translation>Track the captain</translation>
    </message>
    <message>
        <source>reserve_trip_button</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>rate_driver_button</source>
        <translation>Rate the captain</translation>
    </message>
    <message>
        <source>cancel_trip_button</source>
        <translation>Cancel the trip</translation>
    </message>
    <message>
        <source>cancel_trip_by_driver</source>
        <translation>Do you want to cancel this trip for all its passengers?</translation>
    </message>
    <message>
        <source>cancel_reservation_by_passenger</source>
        <translation>Do you want to cancel your reservation?</translation>
    </message>
    <message>
        <source>tax_invoice</source>
        <translation>Tax invoice</translation>
    </message>
    <message>
        <source>tax_invoice_status</source>
        <translation>Request status</translation>
    </message>
    <message>
        <source>tax_invoice_request</source>
        <translation>Request a tax invoice</translation>
    </message>
    <message>
        <source>view_tax_invoice</source>
        <translation>View the invoice</translation>
    </message>
    <message numerus="yes">
        <source>%d_rate</source>
        <translation>
            <numerusform>%n rating</numerusform>
            <numerusform>%n ratings</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%d_rates</source>
        <translation>
            <numerusform>%n rating</numerusform>
            <numerusform>%n ratings</numerusform>
        </translation>
    </message>
    <message>
        <source>%@_total_rates</source>
        <translation>Average %@</translation>
    </message>
    <message>
        <source>choose_payment</source>
        <translation>Payment method</translation>
    </message>
    <message numerus="yes">
        <source>%d_passengers</source>
        <translation>
            <numerusform>%n passenger</numerusform>
            <numerusform>%n passengers</numerusform>
        </translation>
    </message>
</context>
</TS>
