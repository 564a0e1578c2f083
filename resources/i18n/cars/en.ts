<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message>
        <source>Delete Car</source>
        <translation>Delete car</translation>
    </message>
    <message>
        <source>Are_you_sure?</source>
        <translation>Are you sure?</translation>
    </message>
    <message>
        <source>driver_car_change_title</source>
        <translation>Default car changed</translation>
    </message>
    <message>
        <source>driver_car_change_body</source>
        <translation>Your trips will now use this car.</translation>
    </message>
    <message>
        <source>edit_car_category</source>
        <translation>Change category</translation>
    </message>
    <message>
        <source>delete_car_button_title</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>car_info_title</source>
        <translation>Car details</translation>
    </message>
    <message>
        <source>add_car_button_title</source>
        <translation>Add a car</translation>
    </message>
    <message>
        <source>modify_car_category_note</source>
        <translation>Changing the category sends your car for review again. Continue?</translation>
    </message>
    <message>
        <source>save_button</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>choose_car_seats</source>
        <translation>Choose the number of seats</translation>
    </message>
    <message>
        <source>car_brand</source>
        <translation>Brand</translation>
    </message>
    <message>
        <source>car_model</source>
        <translation>Model</translation>
    </message>
    <message>
        <source>car_type</source>
        <translation>Body type</translation>
    </message>
    <message>
        <source>car_color</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>manufacture_year</source>
        <translation>Production year</translation>
    </message>
    <message>
        <source>car_seats</source>
        <translation>Seats</translation>
    </message>
    <message>
        <source>car_serial_number</source>
        <translation>Serial number</translation>
    </message>
    <message>
        <source>add_car_button</source>
        <translation>Add car</translation>
    </message>
    <message>
        <source>important_note</source>
        <translation>Important note</translation>
    </message>
    <message>
        <source>car_added_successfully</source>
        <translation>Your car was added. It will be reviewed shortly.</translation>
    </message>
    <message>
        <source>car_plate</source>
        <translation>Plate</translation>
    </message>
    <message>
        <source>plate_digits</source>
        <translation>Digits</translation>
    </message>
    <message>
        <source>plate_letters</source>
        <translation>Letters</translation>
    </message>
    <message>
        <source>plate_digit_hint</source>
        <translation>Digit</translation>
    </message>
    <message>
        <source>plate_letter_hint</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>plate_first_digit</source>
        <translation>Plate, first digit</translation>
    </message>
    <message>
        <source>plate_second_digit</source>
        <translation>Plate, second digit</translation>
    </message>
    <message>
        <source>plate_third_digit</source>
        <translation>Plate, third digit</translation>
    </message>
    <message>
        <source>plate_fourth_digit</source>
        <translation>Plate, fourth digit</translation>
    </message>
    <message>
        <source>plate_left_letter</source>
        <translation>Plate, left letter</translation>
    </message>
    <message>
        <source>plate_middle_letter</source>
        <translation>Plate, middle letter</translation>
    </message>
    <message>
        <source>plate_right_letter</source>
        <translation>Plate, right letter</translation>
    </message>
    <message>
        <source>default_car</source>
        <translation>Default car</translation>
    </message>
    <message>
        <source>car_row_description_%1_%2_%3</source>
        <translation>%1, plate %2, %3</translation>
    </message>
</context>
</TS>
