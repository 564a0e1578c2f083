<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message>
        <source>invalid_start_time_message</source>
        <translation>The trip must start at least %d minutes from now</translation>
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
</context>
</TS>
