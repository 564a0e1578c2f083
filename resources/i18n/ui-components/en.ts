<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message>
        <source>Minutes</source>
        <translation>Minutes</translation>
    </message>
    <message>
        <source>Minute</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>max_trip_offer_for_driver_%@</source>
        <translation>The highest offer for this trip is %@</translation>
    </message>
    <message>
        <source>available</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>not_available</source>
        <translation>Not available</translation>
    </message>
    <message>
        <source>rates_header_title</source>
        <translation>Ratings</translation>
    </message>
    <message>
        <source>app_services</source>
        <translation>Our services</translation>
    </message>
    <message numerus="yes">
        <source>%d_minutes</source>
        <translation>
            <numerusform>%n minute</numerusform>
            <numerusform>%n minutes</numerusform>
        </translation>
    </message>
</context>
</TS>
