/*
 * Lets a test check the order of lifecycle calls across several screens: they append to one string
 * log that the test owns, while animation flags and parent moves stay with the screen that
 * received them. The fixture at the end switches animations to instant before a test body runs.
 */
#pragma once

#include "platform/uikit/Animations.h"
#include "platform/uikit/ViewController.h"

#include <QString>
#include <gtest/gtest.h>
#include <string>
#include <vector>

// A screen that writes every lifecycle call into a shared log as "NAME.hook".
class RecordingScreen : public ViewController {
public:
    RecordingScreen(const char* name, std::vector<std::string>* log)
        : name(name)
        , log(log)
    {
        setTitle(QString::fromLatin1(name));
    }

    // Filled by the four appear and disappear hooks but not by didLoad, so its indexes do not line
    // up with the log's.
    std::vector<bool> animatedFlags;
    std::vector<std::string> moves;

protected:
    void viewDidLoad() override { add("didLoad"); }
    void viewWillAppear(bool animated) override { add("willAppear", animated); }
    void viewDidAppear(bool animated) override { add("didAppear", animated); }
    void viewWillDisappear(bool animated) override { add("willDisappear", animated); }
    void viewDidDisappear(bool animated) override { add("didDisappear", animated); }
    void willMoveToParent(ViewController* parent) override
    {
        moves.push_back(parent ? "willMove" : "willMove(nil)");
    }
    void didMoveToParent(ViewController* parent) override
    {
        moves.push_back(parent ? "didMove" : "didMove(nil)");
    }

private:
    void add(const char* hook) { log->push_back(name + "." + hook); }
    void add(const char* hook, bool animated)
    {
        add(hook);
        animatedFlags.push_back(animated);
    }

    std::string name;
    // Borrowed from the test: it must outlive the screen, because the hooks write through it
    // without a null check.
    std::vector<std::string>* log;
};

// Instant animations for every uikit test, restored afterwards.
class UikitTest : public ::testing::Test {
protected:
    void SetUp() override { Animations::setInstant(true); }
    void TearDown() override { Animations::setInstant(true); }
};
