<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message>
        <source>wallet_balance_title</source>
        <translation>Wallet balance</translation>
    </message>
    <message>
        <source>withdraw_button</source>
        <translation>Withdraw</translation>
    </message>
    <message>
        <source>wallet_transactions</source>
        <translation>Transactions</translation>
    </message>
    <message>
        <source>%0.1f_SAR</source>
        <translation>%0.1f SAR</translation>
    </message>
    <message>
        <source>add_balance</source>
        <translation>Balance added</translation>
    </message>
    <message>
        <source>deduct_balance</source>
        <translation>Balance deducted</translation>
    </message>
    <message>
        <source>trip_cash_payment</source>
        <translation>Cash</translation>
    </message>
    <message>
        <source>trip_wallet_title</source>
        <translation>Wallet</translation>
    </message>
    <message>
        <source>trip_wallet_payment_%@</source>
        <translation>Wallet (%@)</translation>
    </message>
    <message>
        <source>trip_copoun</source>
        <translation>Coupon</translation>
    </message>
    <message>
        <source>trip_copoun_hint</source>
        <translation>Enter the coupon code</translation>
    </message>
    <message>
        <source>activiate_button</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>promo_code_with_percentage_%@_%@</source>
        <translation>Discount of %@%@</translation>
    </message>
    <message>
        <source>promo_code_with_value_%@</source>
        <translation>Discount of %@</translation>
    </message>
    <message>
        <source>gift_value</source>
        <translation>Your points are worth</translation>
    </message>
    <message>
        <source>points_collection</source>
        <translation>How to collect points</translation>
    </message>
    <message>
        <source>points_info_%d_%d</source>
        <translation>Every %d points can be turned into wallet money. Invite %d friends to Tavro and earn points when they sign up with your code.</translation>
    </message>
    <message>
        <source>share_app</source>
        <translation>Share the app</translation>
    </message>
    <message>
        <source>copy_link</source>
        <translation>Copy the invitation</translation>
    </message>
    <message>
        <source>share_invite_link</source>
        <translation>Or share your invitation on</translation>
    </message>
    <message numerus="yes">
        <source>my_points_%d</source>
        <translation>
            <numerusform>Convert my %n point</numerusform>
            <numerusform>Convert my %n points</numerusform>
        </translation>
    </message>
    <message>
        <source>collect_points</source>
        <translation>Collect points</translation>
    </message>
    <message numerus="yes">
        <source>your_points_is_less_than_%d</source>
        <translation>
            <numerusform>You need at least %n point to convert them.</numerusform>
            <numerusform>You need at least %n points to convert them.</numerusform>
        </translation>
    </message>
    <message>
        <source>share_app_sentence_%@_app_link_%@</source>
        <translation>Join me on Tavro with my code %@ and ride for less: %@</translation>
    </message>
    <message>
        <source>message_copied</source>
        <translation>Copied</translation>
    </message>
    <message>
        <source>share_facebook</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>share_twitter</source>
        <translation>X</translation>
    </message>
    <message>
        <source>share_whatsapp</source>
        <translation>WhatsApp</translation>
    </message>
    <message>
        <source>share_telegram</source>
        <translation>Telegram</translation>
    </message>
    <message>
        <source>share_more</source>
        <translation>More</translation>
    </message>
    <message>
        <source>share_sheet_copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>share_sheet_close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>withdraw_amount_hint</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>iban_hint</source>
        <translation>the IBAN</translation>
    </message>
    <message>
        <source>iban_itle</source>
        <translation>IBAN</translation>
    </message>
    <message>
        <source>bank_itle</source>
        <translation>Bank</translation>
    </message>
    <message>
        <source>withdraw_amount_title</source>
        <translation>Amount to withdraw</translation>
    </message>
    <message>
        <source>the_money_transferred_within_24_hour</source>
        <translation>The money reaches your account within 24 hours.</translation>
    </message>
    <message>
        <source>amount_value_is_not_correct</source>
        <translation>The amount is not correct.</translation>
    </message>
    <message>
        <source>enter_amount</source>
        <translation>Enter the amount</translation>
    </message>
    <message>
        <source>next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>invalid_amount</source>
        <translation>Enter a whole amount of at least 1 SAR.</translation>
    </message>
    <message>
        <source>%0.2f SAR</source>
        <translation>%0.2f SAR</translation>
    </message>
    <message>
        <source>remaining_daily_balance_transfer_%@</source>
        <translation>You can transfer up to %@ today.</translation>
    </message>
    <message>
        <source>current_balance_withdrawal_%@</source>
        <translation>Available balance: %@</translation>
    </message>
    <message>
        <source>enter_verfication</source>
        <translation>Enter the verification code</translation>
    </message>
    <message>
        <source>fill_verfication_subtitle %@</source>
        <translation>Type the code we sent to %@</translation>
    </message>
    <message>
        <source>payout_request_sent</source>
        <translation>Your transfer request was sent.</translation>
    </message>
    <message>
        <source>phone_not_valid</source>
        <translation>The phone number is not valid.</translation>
    </message>
    <message>
        <source>add_promo_code_title</source>
        <translation>Add a promo code</translation>
    </message>
    <message>
        <source>enter_promo_placeholder</source>
        <translation>Promo code</translation>
    </message>
    <message>
        <source>Tavro</source>
        <translation>Tavro</translation>
    </message>
    <message>
        <source>charge_wallet_using_credit</source>
        <translation>Top up your wallet with a bank card</translation>
    </message>
    <message>
        <source>charge_wallet_using_credit_textfield_title</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>charge_wallet_using_credit_textfield_hint</source>
        <translation>Enter the amount</translation>
    </message>
    <message>
        <source>charge_wallet_using_copoun</source>
        <translation>Top up your wallet with a coupon code</translation>
    </message>
    <message>
        <source>charge_wallet_using_copoun_textfield_title</source>
        <translation>Coupon code</translation>
    </message>
    <message>
        <source>charge_wallet_using_copoun_textfield_hint</source>
        <translation>Enter the coupon code</translation>
    </message>
    <message>
        <source>charge_wallet_using_card</source>
        <translation>Top up your wallet with a charging card</translation>
    </message>
    <message>
        <source>charge_wallet_using_card_textfield_title</source>
        <translation>Charging card number</translation>
    </message>
    <message>
        <source>charge_wallet_using_card_textfield_hint</source>
        <translation>Enter the card number</translation>
    </message>
    <message>
        <source>charge_copoun</source>
        <translation>Coupon</translation>
    </message>
    <message>
        <source>charge_card</source>
        <translation>Charging card</translation>
    </message>
    <message>
        <source>minimum_amount_5_sar</source>
        <translation>The minimum amount is 5 SAR</translation>
    </message>
    <message>
        <source>choose_payment_type</source>
        <translation>Choose the payment method</translation>
    </message>
    <message>
        <source>next_button</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>amount_placeholder</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>payment_not_completed</source>
        <translation>The payment was not completed</translation>
    </message>
    <message>
        <source>card_sheet_title</source>
        <translation>Card payment</translation>
    </message>
    <message>
        <source>card_sheet_total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>card_number</source>
        <translation>Card number</translation>
    </message>
    <message>
        <source>card_holder</source>
        <translation>Card holder</translation>
    </message>
    <message>
        <source>card_expiry</source>
        <translation>Expiry (MM/YY)</translation>
    </message>
    <message>
        <source>card_cvv</source>
        <translation>CVV</translation>
    </message>
    <message>
        <source>card_store_prompt</source>
        <translation>Keep this card for next time</translation>
    </message>
    <message>
        <source>card_saved_cards</source>
        <translation>Saved cards</translation>
    </message>
    <message>
        <source>card_new</source>
        <translation>Another card</translation>
    </message>
    <message>
        <source>card_pay</source>
        <translation>Pay</translation>
    </message>
    <message>
        <source>card_invalid</source>
        <translation>Check the card details.</translation>
    </message>
    <message>
        <source>card_confirmation_title</source>
        <translation>Confirm the payment</translation>
    </message>
    <message>
        <source>card_confirmation_message</source>
        <translation>Your card issuer asks you to confirm this payment.</translation>
    </message>
    <message>
        <source>card_approve</source>
        <translation>Approve</translation>
    </message>
    <message>
        <source>card_decline</source>
        <translation>Decline</translation>
    </message>
    <message>
        <source>pay_sheet_pay</source>
        <translation>Pay</translation>
    </message>
    <message>
        <source>pay_sheet_done</source>
        <translation>Done</translation>
    </message>
    <message>
        <source>pay_sheet_processing</source>
        <translation>Processing...</translation>
    </message>
</context>
</TS>
