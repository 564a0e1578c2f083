<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message>
        <source>tourism_coming_soon</source>
        <translation>Tourism trips are coming soon</translation>
    </message>
    <message>
        <source>send_parcel_succes</source>
        <translation>Your parcel request has been sent. We will contact you soon.</translation>
    </message>
    <message>
        <source>where_do_you_want_to_go</source>
        <translation>Where do you want to go, %1?</translation>
    </message>
    <message>
        <source>welcome</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>available_carpooling_trips</source>
        <translation>Available carpooling trips</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>my_trips</source>
        <translation>My trips</translation>
    </message>
    <message>
        <source>current_prebooked</source>
        <translation>Current</translation>
    </message>
    <message>
        <source>previous_prebooked</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>prebooking_request</source>
        <translation>Requests</translation>
    </message>
    <message>
        <source>prebooking_offers</source>
        <translation>Offers</translation>
    </message>
    <message>
        <source>cities_tab</source>
        <translation>Cities</translation>
    </message>
    <message>
        <source>languages_tab</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>apply_button</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Apply_Filters_button</source>
        <translation>Apply filters</translation>
    </message>
    <message>
        <source>Newest</source>
        <translation>Newest</translation>
    </message>
    <message>
        <source>nearest</source>
        <translation>Nearest</translation>
    </message>
</context>
</TS>
