#pragma once

// The stateless chat repository.
class ChatRepositoryImpl {
public:
    ChatRepositoryImpl() = default;
};
