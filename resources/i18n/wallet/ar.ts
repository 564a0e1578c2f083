<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>Localizable</name>
    <message>
        <source>wallet_balance_title</source>
        <translation>رصيد المحفظة</translation>
    </message>
    <message>
        <source>withdraw_button</source>
        <translation>سحب</translation>
    </message>
    <message>
        <source>wallet_transactions</source>
        <translation>العمليات</translation>
    </message>
    <message>
        <source>%0.2f_SAR</source>
        <translation>%0.2f ر.س</translation>
    </message>
    <message>
        <source>%0.1f_SAR</source>
        <translation>%0.1f ر.س</translation>
    </message>
    <message>
        <source>add_balance</source>
        <translation>إضافة رصيد</translation>
    </message>
    <message>
        <source>deduct_balance</source>
        <translation>خصم رصيد</translation>
    </message>
    <message>
        <source>trip_cash_payment</source>
        <translation>نقدًا</translation>
    </message>
    <message>
        <source>trip_wallet_title</source>
        <translation>المحفظة</translation>
    </message>
    <message>
        <source>trip_wallet_payment_%@</source>
        <translation>المحفظة (%@)</translation>
    </message>
    <message>
        <source>trip_copoun</source>
        <translation>القسيمة</translation>
    </message>
    <message>
        <source>trip_copoun_hint</source>
        <translation>أدخل رمز القسيمة</translation>
    </message>
    <message>
        <source>edit_button</source>
        <translation>تأكيد</translation>
    </message>
    <message>
        <source>activiate_button</source>
        <translation>تفعيل</translation>
    </message>
    <message>
        <source>promo_code_with_percentage_%@_%@</source>
        <translation>خصم %@%@</translation>
    </message>
    <message>
        <source>promo_code_with_value_%@</source>
        <translation>خصم %@</translation>
    </message>
</context>
</TS>
