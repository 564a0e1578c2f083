<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message>
        <source>select_car_category</source>
        <translation>Please select a car category</translation>
    </message>
    <message>
        <source>search_for_captain</source>
        <translation>Searching for a captain</translation>
    </message>
</context>
</TS>
