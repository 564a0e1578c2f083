<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message>
        <source>select_car_category</source>
        <translation>Please select a car category</translation>
    </message>
    <message>
        <source>search_for_captain</source>
        <translation>Searching for a captain</translation>
    </message>
    <message>
        <source>choose_car_category</source>
        <translation>Choose your ride</translation>
    </message>
    <message>
        <source>reserve_trip</source>
        <translation>Book the trip</translation>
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
        <source>Request Ride</source>
        <translation>Request a ride</translation>
    </message>
    <message>
        <source>cancel_trip_Button_title</source>
        <translation>Cancel trip</translation>
    </message>
    <message>
        <source>Time's up!</source>
        <translation>Time's up!</translation>
    </message>
    <message>
        <source>Searching For Captain</source>
        <translation>Searching for a captain</translation>
    </message>
    <message>
        <source>Cancel-trip</source>
        <translation>Cancel trip</translation>
    </message>
    <message>
        <source>Searching_done</source>
        <translation>Search finished</translation>
    </message>
    <message>
        <source>no_drivers_founded</source>
        <translation>No captains were found nearby</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Refresh</translation>
    </message>
    <message>
        <source>%@_minutes_to_reache_you_%@_kilomiters</source>
        <translation>Route to the pickup: %@ km, %@ min</translation>
    </message>
    <message>
        <source>%@_minutes_to_reache_your_passenger_%@_kilomiters</source>
        <translation>Route to the pickup: %@ km, %@ min</translation>
    </message>
    <message>
        <source>%@_minutes_to_reache_your_destination_%@_kilomiters</source>
        <translation>%@ km to the destination, %@ minutes</translation>
    </message>
    <message>
        <source>payment_cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>payment_wallet</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>cancel_fees_%@</source>
        <translation>Cancellation fee: %@</translation>
    </message>
    <message>
        <source>Tracking</source>
        <translation>Tracking</translation>
    </message>
</context>
</TS>
