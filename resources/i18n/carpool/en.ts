<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message numerus="yes">
        <source>invalid_start_time_message</source>
        <translation>
            <numerusform>The trip must start at least %n minute from now</numerusform>
            <numerusform>The trip must start at least %n minutes from now</numerusform>
        </translation>
    </message>
    <message>
        <source>invalid_seat_Price</source>
        <translation>Enter a valid seat price</translation>
    </message>
    <message>
        <source>enter_pickup_location</source>
        <translation>Choose the pickup location</translation>
    </message>
    <message>
        <source>enter_dropoff_location</source>
        <translation>Choose the drop-off location</translation>
    </message>
    <message>
        <source>select_trip_date_time</source>
        <translation>Choose the trip's date and time</translation>
    </message>
    <message>
        <source>select_car</source>
        <translation>Choose a car</translation>
    </message>
    <message>
        <source>enter_seat_price</source>
        <translation>Enter the seat price</translation>
    </message>
    <message>
        <source>Note</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>You need to add a car before create a trip</source>
        <translation>You need to add a car before you create a trip</translation>
    </message>
    <message>
        <source>Add a car</source>
        <translation>Add a car</translation>
    </message>
    <message>
        <source>arrival_time_placeholder</source>
        <translation>Arrival time</translation>
    </message>
    <message>
        <source>create_trip_button</source>
        <translation>Create trip</translation>
    </message>
    <message>
        <source>expected_distance_placeholder</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>expected_price_placeholder</source>
        <translation>Expected price</translation>
    </message>
    <message>
        <source>refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>seat_price_placeholder</source>
        <translation>Seat price</translation>
    </message>
    <message>
        <source>trip_description_placeholder</source>
        <translation>Anything passengers should know about the trip</translation>
    </message>
    <message>
        <source>start_location</source>
        <translation>Pickup</translation>
    </message>
    <message>
        <source>trip_date</source>
        <translation>Trip date</translation>
    </message>
    <message>
        <source>departure_time</source>
        <translation>Departure time</translation>
    </message>
    <message>
        <source>end_location</source>
        <translation>Drop-off</translation>
    </message>
    <message>
        <source>arrival_time</source>
        <translation>Arrival time</translation>
    </message>
    <message>
        <source>start_location_placeholder</source>
        <translation>Where does the trip start?</translation>
    </message>
    <message>
        <source>trip_date_placeholder</source>
        <translation>Choose the day</translation>
    </message>
    <message>
        <source>departure_time_placeholder</source>
        <translation>Choose the time</translation>
    </message>
    <message>
        <source>end_location_placeholder</source>
        <translation>Where does the trip end?</translation>
    </message>
    <message>
        <source>expected_distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>expected_price</source>
        <translation>Expected price</translation>
    </message>
    <message>
        <source>seats_count</source>
        <translation>Seats</translation>
    </message>
    <message>
        <source>seats_count_placeholder</source>
        <translation>Seats</translation>
    </message>
    <message>
        <source>trip_description</source>
        <translation>Trip description</translation>
    </message>
    <message>
        <source>select_car_placeholder</source>
        <translation>Choose your car</translation>
    </message>
    <message>
        <source>rear_seat_passengers</source>
        <translation>Three passengers in the back seat</translation>
    </message>
    <message>
        <source>seat_price</source>
        <translation>Seat price</translation>
    </message>
    <message>
        <source>add_car</source>
        <translation>Add a car</translation>
    </message>
    <message>
        <source>review_trip_details_title</source>
        <translation>Review the trip</translation>
    </message>
    <message>
        <source>seat_total_price</source>
        <translation>Seat price</translation>
    </message>
    <message>
        <source>seat_expected_price</source>
        <translation>Expected price of all seats</translation>
    </message>
    <message>
        <source>seats_number_in_back</source>
        <translation>Passengers in the back seat</translation>
    </message>
    <message>
        <source>%0.2f_SAR</source>
        <translation>%0.2f SAR</translation>
    </message>
    <message>
        <source>carpooling_trips</source>
        <translation>Shared trips</translation>
    </message>
    <message>
        <source>personal_trip</source>
        <translation>Private trip</translation>
    </message>
    <message numerus="yes">
        <source>available_trips</source>
        <translation>
            <numerusform>trip available</numerusform>
            <numerusform>trips available</numerusform>
        </translation>
    </message>
    <message>
        <source>number_of_seats</source>
        <translation>all seats</translation>
    </message>
    <message>
        <source>Request Ride</source>
        <translation>Request a ride</translation>
    </message>
    <message>
        <source>pickup_point</source>
        <translation>Pickup point</translation>
    </message>
    <message>
        <source>pickoff_point</source>
        <translation>Drop-off point</translation>
    </message>
    <message>
        <source>next_button</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>create_trip_alert</source>
        <translation>Create a trip alert</translation>
    </message>
    <message>
        <source>choose_trip_type</source>
        <translation>Choose the trip type</translation>
    </message>
    <message>
        <source>passenger_info</source>
        <translation>Passenger information</translation>
    </message>
    <message>
        <source>search_button</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>reset_search_button</source>
        <translation>New search</translation>
    </message>
    <message>
        <source>name_placeholder</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>email_placeholder_optional</source>
        <translation>E-mail (optional)</translation>
    </message>
    <message>
        <source>search_by_phone</source>
        <translation>Search for the passenger by phone number</translation>
    </message>
    <message>
        <source>set_number_of_seats</source>
        <translation>Seats</translation>
    </message>
    <message>
        <source>total_cost</source>
        <translation>Total cost</translation>
    </message>
    <message>
        <source>new_reservation_added_succesfully</source>
        <translation>The reservation was added</translation>
    </message>
    <message>
        <source>confirm_trip_creation</source>
        <translation>Confirm and publish</translation>
    </message>
    <message>
        <source>current_location</source>
        <translation>Current location</translation>
    </message>
</context>
</TS>
