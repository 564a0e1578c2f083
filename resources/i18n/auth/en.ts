<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message>
        <source>enter_field</source>
        <translation>Enter</translation>
    </message>
    <message>
        <source>phone_placeholder</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>field_not_valid</source>
        <translation>is not valid</translation>
    </message>
    <message>
        <source>email_title</source>
        <translation>E-mail</translation>
    </message>
    <message>
        <source>%@_link_not_valid</source>
        <translation>The %@ link is not valid</translation>
    </message>
    <message>
        <source>%@ new price must less than old price</source>
        <translation>%@: the new price must be less than the old price</translation>
    </message>
    <message>
        <source>%@ is_not_valid_number_%@</source>
        <translation>%@ is not a valid number for %@</translation>
    </message>
    <message>
        <source>password_length_error</source>
        <translation>The password must have at least 6 characters</translation>
    </message>
    <message>
        <source>password_not_equal_error</source>
        <translation>The two passwords do not match</translation>
    </message>
    <message>
        <source>password_title</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>login_title</source>
        <translation>Welcome back</translation>
    </message>
    <message>
        <source>login_subtitle</source>
        <translation>Log in with your phone number and password</translation>
    </message>
    <message>
        <source>forget_password</source>
        <translation>Forgot your password?</translation>
    </message>
    <message>
        <source>signup_label</source>
        <translation>No account yet? Sign up</translation>
    </message>
    <message>
        <source>signup</source>
        <translation>Sign up</translation>
    </message>
    <message>
        <source>new_password_header</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>password_placeholder</source>
        <translation>Enter your password</translation>
    </message>
    <message>
        <source>Your account is disabled from the admin</source>
        <translation>Your account was disabled by the administrator</translation>
    </message>
    <message>
        <source>biometric_auth_enable_message</source>
        <translation>Turn on biometric login in the settings first</translation>
    </message>
    <message>
        <source>sign_up_title</source>
        <translation>Create an account</translation>
    </message>
    <message>
        <source>sign_up_desc</source>
        <translation>Fill in your details to get started</translation>
    </message>
    <message>
        <source>full_name_title</source>
        <translation>Full name</translation>
    </message>
    <message>
        <source>city_title</source>
        <translation>City</translation>
    </message>
    <message>
        <source>referral_code_placeholder</source>
        <translation>Referral code (optional)</translation>
    </message>
    <message>
        <source>full_name_placeholder</source>
        <translation>Enter your full name</translation>
    </message>
    <message>
        <source>email_placeholder</source>
        <translation>Enter your e-mail address</translation>
    </message>
    <message>
        <source>city_placeholder</source>
        <translation>Choose your city</translation>
    </message>
    <message>
        <source>signup_button_title</source>
        <translation>Create account</translation>
    </message>
    <message>
        <source>terms_label</source>
        <translation>By signing up you accept the terms and conditions and the privacy policy</translation>
    </message>
    <message>
        <source>terms_conditions</source>
        <translation>terms and conditions</translation>
    </message>
    <message>
        <source>privacy_policy</source>
        <translation>privacy policy</translation>
    </message>
    <message>
        <source>have_an_account_login_in</source>
        <translation>Already have an account? Log in</translation>
    </message>
    <message>
        <source>new_password_placeholder</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>verfication_title</source>
        <translation>Verification code</translation>
    </message>
    <message>
        <source>verfication_desc_%@</source>
        <translation>Enter the 4-digit code sent to %@</translation>
    </message>
    <message>
        <source>verfication_timer %@</source>
        <translation>You can ask for a new code in %@</translation>
    </message>
    <message>
        <source>send_verfication_again</source>
        <translation>Didn't get the code? Send it again</translation>
    </message>
    <message>
        <source>or</source>
        <translation>or</translation>
    </message>
    <message>
        <source>skip_later</source>
        <translation>Skip for now</translation>
    </message>
    <message>
        <source>verfication_code_empty</source>
        <translation>Enter the verification code</translation>
    </message>
    <message>
        <source>confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>verification_whatsapp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>verification_sms</source>
        <translation>Text message (SMS)</translation>
    </message>
    <message>
        <source>select_verification_method</source>
        <translation>How should we send the code?</translation>
    </message>
    <message>
        <source>forget_Password_title</source>
        <translation>Forgot your password</translation>
    </message>
    <message>
        <source>forget_Password_subtitle</source>
        <translation>Enter your phone number and we will send you a code to reset your password</translation>
    </message>
    <message>
        <source>send_verify_code_button</source>
        <translation>Send code</translation>
    </message>
    <message>
        <source>remeber_password_login</source>
        <translation>Remember your password? Log in</translation>
    </message>
    <message>
        <source>sms_send_to_your_phone</source>
        <translation>A code was sent to your phone</translation>
    </message>
    <message>
        <source>reset_password_title</source>
        <translation>Reset your password</translation>
    </message>
    <message>
        <source>reset_password_desc</source>
        <translation>Choose a new password for your account</translation>
    </message>
    <message>
        <source>confirm_password_header</source>
        <translation>Confirm password</translation>
    </message>
    <message>
        <source>confirm_password_placeholder</source>
        <translation>Re-enter the new password</translation>
    </message>
    <message>
        <source>change_password_button</source>
        <translation>Change password</translation>
    </message>
    <message>
        <source>edit_button</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>change_old_password_header</source>
        <translation>Current password</translation>
    </message>
    <message>
        <source>change_old_password_placeholder</source>
        <translation>Your current password</translation>
    </message>
    <message>
        <source>change_new_password_header</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>change_new_password_placeholder</source>
        <translation>Enter the new password</translation>
    </message>
    <message>
        <source>change_confirm_new_password_header</source>
        <translation>Confirm the new password</translation>
    </message>
    <message>
        <source>change_confirm_password_placeholder</source>
        <translation>Re-enter the new password</translation>
    </message>
    <message>
        <source>change_password_done</source>
        <translation>Your password was changed</translation>
    </message>
    <message>
        <source>guide_expericence</source>
        <translation>Years of experience</translation>
    </message>
    <message>
        <source>guide_hour_cost</source>
        <translation>Hourly cost</translation>
    </message>
    <message>
        <source>guide_bio_hint</source>
        <translation>a short biography</translation>
    </message>
    <message>
        <source>guide_program_hint</source>
        <translation>the tour programme</translation>
    </message>
    <message>
        <source>enter_confirmation_code_for_email</source>
        <translation>Enter the code we sent to your e-mail</translation>
    </message>
    <message>
        <source>enter_confirmation_code_for_phone</source>
        <translation>Enter the code we sent to your phone</translation>
    </message>
    <message>
        <source>identity_verify_desc</source>
        <translation>Photos of both sides of the ID card</translation>
    </message>
    <message>
        <source>verify_button</source>
        <translation>Verify</translation>
    </message>
    <message>
        <source>confirm_button</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>upload_identity_in_review_desc</source>
        <translation>Your documents are being reviewed; we will let you know soon</translation>
    </message>
    <message>
        <source>upload_identity_done_title</source>
        <translation>Your identity documents were received</translation>
    </message>
    <message>
        <source>upload_identity_done_desc</source>
        <translation>Your identity is verified</translation>
    </message>
    <message>
        <source>call_us_button</source>
        <translation>Contact us on WhatsApp</translation>
    </message>
    <message>
        <source>send_button_title</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>Message</source>
        <translation>Message</translation>
    </message>
    <message>
        <source>your_identity_upload_succesfully</source>
        <translation>Your identity documents were sent</translation>
    </message>
    <message>
        <source>close</source>
        <translation>Close</translation>
    </message>
</context>
</TS>
