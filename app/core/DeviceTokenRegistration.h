#pragma once

// The push token's registration with the server.
class DeviceTokenRegistration {
public:
    // Sends the stored "AppDeviceToken" to the server; on success stores it as
    // "DeviceToken". Nothing without a stored token.
    static void send();
};
