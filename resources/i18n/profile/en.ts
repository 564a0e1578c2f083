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
        <source>logout_confirmation</source>
        <translation>Do you want to log out?</translation>
    </message>
    <message>
        <source>delete_account_confirmation</source>
        <translation>Do you want to delete your account? This cannot be undone.</translation>
    </message>
    <message>
        <source>activate_user_mode</source>
        <translation>Switch to passenger mode</translation>
    </message>
    <message>
        <source>activate_driver_mode</source>
        <translation>Switch to captain mode</translation>
    </message>
    <message>
        <source>alert</source>
        <translation>Alert</translation>
    </message>
    <message>
        <source>You_can_not_switch_account_trip_started_trip</source>
        <translation>You cannot switch modes while a trip is under way.</translation>
    </message>
    <message>
        <source>location_permission_title</source>
        <translation>Location access</translation>
    </message>
    <message>
        <source>location_permission_message</source>
        <translation>Captain mode needs your location. Allow location access in the settings.</translation>
    </message>
    <message>
        <source>enable_action</source>
        <translation>Open settings</translation>
    </message>
    <message>
        <source>cancel_action</source>
        <translation>Not now</translation>
    </message>
    <message>
        <source>save_preferences_button</source>
        <translation>Save preferences</translation>
    </message>
    <message>
        <source>Your preference updated successfully</source>
        <translation>Your preferences were updated.</translation>
    </message>
    <message>
        <source>travelBag</source>
        <translation>Luggage</translation>
    </message>
    <message>
        <source>smoke</source>
        <translation>Smoking</translation>
    </message>
    <message>
        <source>music</source>
        <translation>Music</translation>
    </message>
    <message>
        <source>charger</source>
        <translation>Phone charger</translation>
    </message>
    <message>
        <source>airCondition</source>
        <translation>Air conditioning</translation>
    </message>
    <message>
        <source>speaking</source>
        <translation>Conversation</translation>
    </message>
    <message>
        <source>delivery</source>
        <translation>Parcels</translation>
    </message>
    <message>
        <source>wifi</source>
        <translation>Wi-Fi</translation>
    </message>
    <message>
        <source>contact_us_via</source>
        <translation>Or reach us directly</translation>
    </message>
    <message>
        <source>message_title</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>message_placeholder</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>send</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>contact_us_message_sent_successfuly</source>
        <translation>Your message was sent. We will get back to you soon.</translation>
    </message>
    <message>
        <source>birthdate_title</source>
        <translation>Date of birth</translation>
    </message>
    <message>
        <source>birthdate_placeholder</source>
        <translation>Choose your date of birth</translation>
    </message>
    <message>
        <source>edit_profile_button_title</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>change_password_button_title</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>notification_title</source>
        <translation>Notifications</translation>
    </message>
    <message>
        <source>get_started_button</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>skip_button</source>
        <translation>Skip</translation>
    </message>
    <message>
        <source>start_App_button</source>
        <translation>Start now</translation>
    </message>
</context>
</TS>
