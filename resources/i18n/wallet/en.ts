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
        <source>%0.2f_SAR</source>
        <translation>%0.2f SAR</translation>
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
        <source>edit_button</source>
        <translation>Confirm</translation>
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
</context>
</TS>
