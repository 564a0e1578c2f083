<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message>
        <source>general_settings</source>
        <translation>General settings</translation>
    </message>
    <message>
        <source>language_settings</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>enable_biometric</source>
        <translation>Sign in with Face ID / fingerprint</translation>
    </message>
    <message>
        <source>emergency</source>
        <translation>Emergency</translation>
    </message>
    <message>
        <source>developed_by_%@</source>
        <translation>Developed by %@</translation>
    </message>
    <message>
        <source>brelvik</source>
        <translation>Brelvik</translation>
    </message>
    <message>
        <source>personal_account</source>
        <translation>Personal account</translation>
    </message>
    <message>
        <source>my_account</source>
        <translation>My account</translation>
    </message>
    <message>
        <source>delete_account</source>
        <translation>Delete account</translation>
    </message>
    <message>
        <source>logout</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>logout_confirmation</source>
        <translation>Do you want to log out?</translation>
    </message>
    <message>
        <source>delete_account_confirmation</source>
        <translation>Do you want to delete your account? This cannot be undone.</translation>
    </message>
</context>
</TS>
