<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message>
        <source>enter_your_offer</source>
        <translation>Enter your offer</translation>
    </message>
    <message>
        <source>send_offer</source>
        <translation>Send offer</translation>
    </message>
    <message>
        <source>your_prebooking_offer</source>
        <translation>Your offer</translation>
    </message>
    <message>
        <source>delete_offer</source>
        <translation>Delete offer</translation>
    </message>
    <message>
        <source>Offers</source>
        <translation>Offers</translation>
    </message>
    <message>
        <source>total_price_for_Driver</source>
        <translation>Captain's total</translation>
    </message>
    <message>
        <source>invalid_price_from_driver_%@</source>
        <translation>The offer must not exceed %@</translation>
    </message>
    <message>
        <source>trip_cost_alert_title</source>
        <translation>Offer cost</translation>
    </message>
    <message>
        <source>trip_cost_alert_message</source>
        <translation>The passenger will pay %@ for your offer</translation>
    </message>
    <message>
        <source>send_offer_button</source>
        <translation>Send offer</translation>
    </message>
    <message>
        <source>edit_offer_button</source>
        <translation>Edit offer</translation>
    </message>
    <message>
        <source>cancel_prebook_request</source>
        <translation>Do you want to cancel your trip request?</translation>
    </message>
    <message>
        <source>payment_method</source>
        <translation>Payment method</translation>
    </message>
    <message>
        <source>cancel_prebook_offer</source>
        <translation>Do you want to withdraw your offer?</translation>
    </message>
    <message>
        <source>Driver Info</source>
        <translation>Captain info</translation>
    </message>
    <message>
        <source>go_to_my_trips</source>
        <translation>My trips</translation>
    </message>
    <message>
        <source>Trip Time</source>
        <translation>Arrives in</translation>
    </message>
    <message>
        <source>Trip Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>M</source>
        <translation>m</translation>
    </message>
</context>
</TS>
