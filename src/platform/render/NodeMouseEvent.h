#pragma once
// A pointer event as a node's signal hands it on: the node it happened on
// and the pointer in that node's local coordinates and in stage pixels.

namespace morvi::platform {

class Node;

struct NodeMouseEvent {
    enum class Type { Down, Up, Click, Over, Out };

    Type type = Type::Down;
    Node* target = nullptr;
    double localX = 0;
    double localY = 0;
    double stageX = 0;
    double stageY = 0;
    bool ctrlKey = false;  // the platform stage reports no modifier keys
};

}  // namespace morvi::platform
