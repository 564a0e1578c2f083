<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Localizable</name>
    <message>
        <source>book_with_ai</source>
        <translation>Plan your trip with AI</translation>
    </message>
    <message>
        <source>new_tour</source>
        <translation>New tour</translation>
    </message>
    <message>
        <source>my_tours</source>
        <translation>My tours</translation>
    </message>
    <message>
        <source>back_to_tavro</source>
        <translation>Back to Tavro</translation>
    </message>
    <message>
        <source>tour_guides_and_programs_screen_title</source>
        <translation>Guides and programmes</translation>
    </message>
    <message>
        <source>tourism_programs</source>
        <translation>Tourism programmes</translation>
    </message>
    <message numerus="yes">
        <source>%d Year</source>
        <translation>
            <numerusform>%n year</numerusform>
            <numerusform>%n years</numerusform>
        </translation>
    </message>
    <message>
        <source>start_with_%@</source>
        <translation>Starts from %@</translation>
    </message>
    <message>
        <source>url_is_invalid</source>
        <translation>The link is not valid</translation>
    </message>
    <message>
        <source>pickup_point</source>
        <translation>Pickup point</translation>
    </message>
    <message>
        <source>start_location_title</source>
        <translation>Where does the tour start?</translation>
    </message>
    <message>
        <source>tour_pickup_search</source>
        <translation>Search for the starting place</translation>
    </message>
    <message>
        <source>tour_guide_info_title</source>
        <translation>About the guide</translation>
    </message>
    <message>
        <source>choose_at_least_one_place</source>
        <translation>Choose at least one place</translation>
    </message>
    <message>
        <source>Please select trip date and time</source>
        <translation>Please select the trip's date and time</translation>
    </message>
    <message>
        <source>guide_expericence_hint</source>
        <translation>Years of experience</translation>
    </message>
    <message>
        <source>guide_hour_cost_hint</source>
        <translation>Price per hour in SAR</translation>
    </message>
    <message>
        <source>guide_bio</source>
        <translation>About you</translation>
    </message>
    <message>
        <source>guide_program</source>
        <translation>Your tour programme</translation>
    </message>
    <message>
        <source>guide_licence</source>
        <translation>Guide licence</translation>
    </message>
    <message>
        <source>guide_licence_hint</source>
        <translation>Attach your guide licence</translation>
    </message>
    <message>
        <source>guide_cities</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>guide_languages</source>
        <translation>Languages</translation>
    </message>
    <message>
        <source>upload_pdf</source>
        <translation>Upload a document</translation>
    </message>
    <message>
        <source>tour_guide_terms_header</source>
        <translation>I accept the Terms and Conditions of tour guides</translation>
    </message>
    <message>
        <source>Terms and Conditions</source>
        <translation>Terms and Conditions</translation>
    </message>
    <message>
        <source>save_button</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>edit_program</source>
        <translation>Edit programme</translation>
    </message>
    <message>
        <source>guide_program_empty</source>
        <translation>Write the programme before saving it.</translation>
    </message>
    <message>
        <source>tour_guide_profile</source>
        <translation>Guide profile</translation>
    </message>
    <message>
        <source>SR/hr</source>
        <translation>SAR/hr</translation>
    </message>
</context>
</TS>
