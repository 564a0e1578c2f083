/*
 * Registers the maker that joins a chat's repository, presenter and screen.
 */
#include "chat/ChatScreens.h"

#include "app/Screens.h"
#include "chat/ChatVC.h"
#include "chat/core/ChatPresenter.h"
#include "chat/core/ChatRepositoryImpl.h"

void ChatScreens::install()
{
    Screens::chat.chat = [](const ChatPartner& partner) {
        auto* presenter = new ChatPresenter(std::make_unique<ChatRepositoryImpl>(), partner);
        auto* screen = new ChatVC(presenter);
        // The screen becomes the presenter's parent, so deleting it deletes both.
        presenter->setParent(screen);
        presenter->setView(screen);
        return screen;
    };
}
