<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message>
        <source>Male</source>
        <translation>Male</translation>
    </message>
    <message>
        <source>Female</source>
        <translation>Female</translation>
    </message>
    <message>
        <source>gender_title</source>
        <translation>Gender</translation>
    </message>
    <message>
        <source>phone_number_title</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>guide_cities_hint</source>
        <translation>Choose the cities you guide in</translation>
    </message>
    <message>
        <source>guide_languages_hint</source>
        <translation>Choose the languages you speak</translation>
    </message>
    <message>
        <source>select_city_placeholder</source>
        <translation>Select city</translation>
    </message>
    <message>
        <source>bank_hint</source>
        <translation>Choose the bank</translation>
    </message>
    <message>
        <source>choose_car_brand</source>
        <translation>Choose the car brand</translation>
    </message>
    <message>
        <source>choose_car_model</source>
        <translation>Choose the car model</translation>
    </message>
    <message>
        <source>choose_car_type</source>
        <translation>Choose the car type</translation>
    </message>
    <message>
        <source>choose_car_color</source>
        <translation>Choose the car colour</translation>
    </message>
    <message>
        <source>choose_manufacture_year</source>
        <translation>Choose the year of manufacture</translation>
    </message>
    <message>
        <source>choose_car_plate</source>
        <translation>Choose the plate</translation>
    </message>
    <message>
        <source>source</source>
        <translation>From</translation>
    </message>
    <message>
        <source>sort by</source>
        <translation>Sort by</translation>
    </message>
    <message>
        <source>destination</source>
        <translation>To</translation>
    </message>
    <message>
        <source>country_picker_title</source>
        <translation>Select a country</translation>
    </message>
    <message>
        <source>country_picker_search</source>
        <translation>Search</translation>
    </message>
</context>
</TS>
