// A modal question with a yes and a no button. Only one is open at a time.
#pragma once

#include "engine/ui/LayoutRoot.h"
#include "framework/layers/PopLayer.h"

namespace velmaroth {

class PopDialog final : public PopLayer {
 public:
  using Answer = std::function<void()>;

  /// In the node that a dialog is shown in. Whatever a screen lays over itself lies under this, so that a dialog is
  /// never hidden.
  static constexpr int kZOrder = 200;

  /// Does nothing while a dialog is open. `title` picks the pictures under "ui/popup/"; "rate" keeps the layout's own.
  /// The dialog grows out of `from`, or out of the centre when that is null. Either answer may be empty.
  static void showInNode(Node* parent, const std::string& title, Answer yes, Node* from, Answer no,
                         const std::string& layout);
  /// Closes the dialog without an answer.
  static void clearDialog();
  /// Null when none is open.
  static PopDialog* getOpenDialog();

  PopDialog();
  bool init(const std::string& title, Answer yes, Answer no, const std::string& layout);
  const std::string& getTitle() const { return _title; }

 private:
  void showTitlePictures();
  void bind(std::string_view button, Answer answer);
  void growFrom(const Node* from);

  std::string _title;
  RefPtr<LayoutRoot> _layout;
};

}  // namespace velmaroth
