/*
 * Creates the tagged content of a message and compares two such contents. Each factory sets the
 * kind and the fields that belong to it, leaving the others at their defaults, so a reader should
 * look at kind before using a field.
 */
#include "chat/core/MessageTypeEnum.h"

MessageTypeEnum MessageTypeEnum::text(const QString& text)
{
    MessageTypeEnum value;
    value.kind = Kind::text;
    value.textValue = text;
    return value;
}

MessageTypeEnum MessageTypeEnum::voice(std::shared_ptr<SoundFileModel> sound)
{
    MessageTypeEnum value;
    value.kind = Kind::voice;
    value.sound = std::move(sound);
    return value;
}

MessageTypeEnum MessageTypeEnum::image(
    const QString& imageName, double imageWidth, double imageHeight)
{
    MessageTypeEnum value;
    value.kind = Kind::image;
    value.imageName = imageName;
    value.imageWidth = imageWidth;
    value.imageHeight = imageHeight;
    return value;
}

bool MessageTypeEnum::operator==(const MessageTypeEnum& other) const
{
    if (kind != other.kind)
        return false;
    // Just the fields of the shared kind count. Image sizes are compared as exact doubles, so 100
    // and 100.5 make two images with the same name unequal.
    switch (kind) {
    case Kind::text:
        return textValue == other.textValue;
    case Kind::voice:
        return true;
    case Kind::image:
        return imageName == other.imageName && imageWidth == other.imageWidth
            && imageHeight == other.imageHeight;
    }
    return false;
}
