<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message>
        <source>biometric_auth_enable_message_for_trips</source>
        <translation>Turn on Face ID or Touch ID on this device to receive trips</translation>
    </message>
    <message>
        <source>biometric_auth_canceled_or_failed</source>
        <translation>Identity confirmation was cancelled or failed</translation>
    </message>
    <message>
        <source>vexta_title</source>
        <translation>Airport queue</translation>
    </message>
    <message>
        <source>queue_hint</source>
        <translation>Inside the airport zone, tap here to take your place in the pickup queue</translation>
    </message>
    <message>
        <source>exit_vexta_button</source>
        <translation>Leave queue</translation>
    </message>
    <message>
        <source>get_ready_your_turn_now</source>
        <translation>Get ready, it is your turn now</translation>
    </message>
    <message numerus="yes">
        <source>queue_number_hint_%d</source>
        <translation>
            <numerusform>%n captain ahead of you</numerusform>
            <numerusform>%n captains ahead of you</numerusform>
        </translation>
    </message>
    <message>
        <source>not_in_airport_range</source>
        <translation>You are not inside an airport zone</translation>
    </message>
    <message>
        <source>exit_vexta_title</source>
        <translation>Leave the queue</translation>
    </message>
    <message>
        <source>exit_vexta_desc</source>
        <translation>Do you want to give up your place in the airport queue?</translation>
    </message>
    <message>
        <source>confirm_exit</source>
        <translation>Leave</translation>
    </message>
    <message>
        <source>create_car_pooling_trip_title</source>
        <translation>Create a carpool trip</translation>
    </message>
    <message>
        <source>share_trip_cost</source>
        <translation>Share your trip and its cost with passengers on your way</translation>
    </message>
    <message>
        <source>current_trip</source>
        <translation>Current trip</translation>
    </message>
    <message>
        <source>current_orders</source>
        <translation>Current orders</translation>
    </message>
    <message>
        <source>previous_orders</source>
        <translation>Previous orders</translation>
    </message>
    <message>
        <source>request_type</source>
        <translation>Request type</translation>
    </message>
    <message>
        <source>reset</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>payment_cash</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>payment_wallet</source>
        <translation>Wallet</translation>
    </message>
</context>
</TS>
