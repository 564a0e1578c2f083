<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message>
        <source>rating</source>
        <translation>Rating</translation>
    </message>
    <message>
        <source>show_password</source>
        <translation>Show password</translation>
    </message>
    <message>
        <source>hide_password</source>
        <translation>Hide password</translation>
    </message>
    <message>
        <source>send_message</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>record_voice_message</source>
        <translation>Record a voice message</translation>
    </message>
    <message>
        <source>scroll_to_latest_message</source>
        <translation>Latest messages</translation>
    </message>
    <message>
        <source>play_voice_message</source>
        <translation>Play the voice message</translation>
    </message>
    <message>
        <source>clear_text</source>
        <translation>Clear the text</translation>
    </message>
    <message>
        <source>contact_whatsapp</source>
        <translation>Message us on WhatsApp</translation>
    </message>
    <message>
        <source>contact_email</source>
        <translation>Email us</translation>
    </message>
    <message>
        <source>track_pickup</source>
        <translation>Directions to the pickup point</translation>
    </message>
    <message>
        <source>track_destination</source>
        <translation>Directions to the destination</translation>
    </message>
    <message>
        <source>show_on_map</source>
        <translation>Show on the map</translation>
    </message>
    <message>
        <source>filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>change_profile_photo</source>
        <translation>Change the profile photo</translation>
    </message>
    <message>
        <source>code_digit_%1_of_%2</source>
        <translation>Digit %1 of %2</translation>
    </message>
</context>
</TS>
