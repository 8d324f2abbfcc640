#pragma once
// The fixed texts the program shows or compares against (GBK once compiled).

// In the empty, unfocused question box; a question equal to it means nothing was typed.
extern const char* const kPromptText;           // "请输入要占卦的内容"
extern const char* const kReadyCaption;         // "开始推演 >>>"
extern const char* const kDescriptionCaption;   // "下面是卦象描述："
extern const char* const kRefusalText;          // "请在上方编辑框中输入要占卦的内容！"
extern const char* const kRefusalCaption;       // "信息："
