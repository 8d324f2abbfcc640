#pragma once
// The eleven controls of the main window, in record order (also the stacking order).
enum class ControlId {
    图片框1,
    时钟官网,
    标签10,
    图片溪篁软件,
    链接软件主页,
    图片软件主页,
    画板,
    编辑框卦象描述,
    按钮推演,
    编辑框占卜内容,
    标签1,
};
constexpr int kControlCount = 11;
