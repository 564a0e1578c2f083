<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message>
        <source>warning</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>request_recording_permission</source>
        <translation>Allow Tavro to use the microphone in Settings to record voice notes.</translation>
    </message>
    <message>
        <source>file_is_not_found</source>
        <translation>The voice note file is not found</translation>
    </message>
    <message>
        <source>copy_button</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>resend_button</source>
        <translation>Resend</translation>
    </message>
    <message>
        <source>slide_to_cancel</source>
        <translation>Slide to cancel</translation>
    </message>
</context>
</TS>
