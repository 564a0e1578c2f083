#pragma once

#include "chat/core/SoundFileModel.h"

#include <QString>
#include <memory>

// The content of a message. Two voice values are equal whatever their notes.
struct MessageTypeEnum {
    enum class Kind { text, voice, image };

    static MessageTypeEnum text(const QString& text);
    static MessageTypeEnum voice(std::shared_ptr<SoundFileModel> sound);
    static MessageTypeEnum image(const QString& imageName, double imageWidth, double imageHeight);

    bool operator==(const MessageTypeEnum& other) const;

    Kind kind = Kind::text;
    QString textValue;
    std::shared_ptr<SoundFileModel> sound;
    QString imageName;
    double imageWidth = 0;
    double imageHeight = 0;
};
