<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message>
        <source>location_permission_denied</source>
        <translation>Location permission was denied. Allow Tavro to use your location in Settings.</translation>
    </message>
    <message>
        <source>location_restricted</source>
        <translation>Location access is restricted on this device.</translation>
    </message>
    <message>
        <source>location_permission_not_determined</source>
        <translation>Location permission has not been chosen yet.</translation>
    </message>
    <message>
        <source>location_services_disabled</source>
        <translation>Location services are turned off. Turn them on in Settings.</translation>
    </message>
    <message>
        <source>location_unavailable</source>
        <translation>Your location is not available right now.</translation>
    </message>
    <message>
        <source>location_timeout</source>
        <translation>Finding your location took too long.</translation>
    </message>
    <message>
        <source>You must enable location service for this app.</source>
        <translation>You must enable location service for this app.</translation>
    </message>
    <message>
        <source>Location is turned off.</source>
        <translation>Location is turned off.</translation>
    </message>
    <message>
        <source>min_distance_error</source>
        <translation>The pickup and drop-off points are too close to each other.</translation>
    </message>
    <message>
        <source>no_route_found</source>
        <translation>No route was found between these points.</translation>
    </message>
    <message>
        <source>server_error</source>
        <translation>Something went wrong on the server, please try again later.</translation>
    </message>
    <message>
        <source>Confirm Pickup</source>
        <translation>Confirm pickup</translation>
    </message>
    <message>
        <source>Add dropoff</source>
        <translation>Add drop-off</translation>
    </message>
    <message>
        <source>Google Maps needs your permission to detect location</source>
        <translation>Google Maps needs your permission to detect location</translation>
    </message>
    <message>
        <source>pick_up_hint</source>
        <translation>Where from?</translation>
    </message>
    <message>
        <source>drop_off_hint</source>
        <translation>Where to?</translation>
    </message>
    <message>
        <source>confirm_pick_up_button_title</source>
        <translation>Confirm pickup point</translation>
    </message>
    <message>
        <source>confirm_drop_off_button_title</source>
        <translation>Confirm drop-off point</translation>
    </message>
    <message>
        <source>select_address_from_map</source>
        <translation>Choose on the map</translation>
    </message>
    <message>
        <source>no_places_found</source>
        <translation>No places found</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>add_address_button</source>
        <translation>Add a new address</translation>
    </message>
    <message>
        <source>delete_address</source>
        <translation>Delete address</translation>
    </message>
    <message>
        <source>delete_address_confirmation</source>
        <translation>Do you want to delete this address?</translation>
    </message>
    <message>
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>place_name</source>
        <translation>Place name</translation>
    </message>
    <message>
        <source>Location_title</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Please_enter_the_place_name</source>
        <translation>Please enter the place name</translation>
    </message>
    <message>
        <source>Please_enter_address_details</source>
        <translation>Please enter the address details</translation>
    </message>
    <message>
        <source>edit_address_screen_title</source>
        <translation>Edit address</translation>
    </message>
    <message>
        <source>add_address_screen_title</source>
        <translation>Add address</translation>
    </message>
    <message>
        <source>edit_address_button</source>
        <translation>Save changes</translation>
    </message>
    <message>
        <source>add_button</source>
        <translation>Add</translation>
    </message>
</context>
</TS>
